#pragma once

// Source text to tokens, as rustc hands them to a procedural macro. For tools and tests; the
// derive itself receives its tokens from the compiler.

#include <cstddef>
#include <cstdint>

#include "support/text.hpp"
#include "support/result.hpp"
#include "tokens/token_stream.hpp"

namespace morv::tokens {

struct LexError {
  String message;
  std::uint32_t line;    // 1-based
  std::uint32_t column;  // 1-based, in characters
};

// Groups may nest to any depth, as rustc allows: open groups wait on the heap, and everything
// that walks a stream does so without recursion. The parser bounds the depth it accepts.
//
// Every token gets a span with its own index (from 1, in source order), its 1-based line and
// its column in characters; a group's span is its opening delimiter's. The tokens of a doc
// comment share the comment's span, and so do the `'` and the name of a lifetime.
Result<TokenStream, LexError> lex(Str source);

}  // namespace morv::tokens
