#pragma once


#include "support/text.hpp"
#include "tokens/token_stream.hpp"

namespace morv {

// A mistake in the user's display attributes, reported as `compile_error!("<message>");` at the
// offending syntax. Passed upward as a value until it becomes the whole output.
class Error {
 public:
  // `compile_error`, `!`, the parentheses and `;` carry `span`; the message literal keeps the
  // call site.
  Error(tokens::Span span, Str message);

  tokens::TokenStream into_tokens() && { return morv::move(tokens_); }

 private:
  tokens::TokenStream tokens_;
};

}  // namespace morv
