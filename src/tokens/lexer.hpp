#pragma once

// Source text to tokens, as rustc hands them to a procedural macro. For tools and tests; the
// derive itself receives its tokens from the compiler.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "support/result.hpp"
#include "tokens/token_stream.hpp"

namespace morv::tokens {

struct LexError {
  std::string message;
  std::uint32_t line;    // 1-based
  std::uint32_t column;  // 1-based, in characters
};

// Groups nested deeper than this are an error, so that nothing built on a lexed stream
// recurses without bound.
inline constexpr std::size_t kMaxGroupDepth = 256;

// Every token gets a span with its own index (from 1, in source order), its 1-based line and
// its column in characters; a group's span is its opening delimiter's. The tokens of a doc
// comment share the comment's span, and so do the `'` and the name of a lifetime.
Result<TokenStream, LexError> lex(std::string_view source);

}  // namespace morv::tokens
