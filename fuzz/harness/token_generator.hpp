#pragma once

// Builds a token stream from arbitrary bytes, one small decision per byte: which kind of token
// comes next, which keyword, punctuation character, literal or delimiter, when a group opens
// and closes. The streams need not be anything a lexer could produce: invisible groups, any
// nesting depth and odd spacing are all reachable, which is what rustc may hand a derive when
// macros build its input.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "tokens/token_stream.hpp"

namespace morv::fuzz {

tokens::TokenStream generate_tokens(std::span<const std::uint8_t> data);

// Bytes from which generate_tokens builds `stream`, or one close to it where a name is longer
// than the generator makes or a literal is one it does not know: seeds for the token fuzzer.
std::vector<std::uint8_t> generator_seed(const tokens::TokenStream& stream);

}  // namespace morv::fuzz
