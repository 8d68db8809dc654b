#pragma once

#include <string>

#include "tokens/token_stream.hpp"

namespace morv {

// An aborted expansion: input that is no type definition, a union, or a field marked as the
// cause twice. The only exception the core throws on purpose; the C ABI turns it, and every
// other fault, into an abort message.
struct Abort {
  std::string message;
};

// One expansion of `#[derive(Morv)]`: the definition's tokens in, the generated tokens out.
// Throws Abort.
tokens::TokenStream expand_derive(const tokens::TokenStream& input);

}  // namespace morv
