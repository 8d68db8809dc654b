#pragma once

// Compact renderings of token streams for golden expectations.

#include <string>
#include <string_view>

#include "support/text_output.hpp"
#include "tokens/token_stream.hpp"

namespace morv::testing {

// Tokens separated by one blank, the way generated code is written down: a group as its
// brackets around its content (an invisible group as `« »`), and a `Joint` punctuation
// character glued to the token after it, so `::` is two punctuation characters, the first
// `Joint`, while `: :` is two `Alone` ones.
std::string spaced(const tokens::TokenStream& stream);

// Every token and group whose span is not the call site, in order, as `text@LINE:COLUMN`
// (a group as its opening bracket), separated by blanks.
std::string input_spans(const tokens::TokenStream& stream);

// Lexes `source`; a fixture that does not lex fails the test and gives an empty stream.
tokens::TokenStream lex_or_fail(std::string_view source);

}  // namespace morv::testing
