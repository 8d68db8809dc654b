#pragma once

// Invariants every fuzz target checks beyond "it did not crash". A broken invariant prints what
// broke and aborts, which libFuzzer reports as a crash with the input that caused it.

#include <string>
#include <string_view>

#include "tokens/token_stream.hpp"

namespace morv::fuzz {

[[noreturn]] void fail(std::string_view invariant, std::string_view details = {});

// Token trees as text, spans and spacing left out and invisible groups transparent: what must
// survive printing a stream and lexing the text again.
std::string shape(const tokens::TokenStream& stream);

// Expands the derive on `input` twice and through the C ABI, and checks that: the outcome is
// either tokens or one of the abort messages; both runs and the C ABI agree byte for byte;
// every output span is the call site or a span of the input; the output prints as text that
// lexes back to the same trees. `printed_round_trip` is off for inputs that no lexer made:
// rustc gives `'` joint before a lifetime's name, but a stream built by hand may have it
// alone, and the printer writes that as rustc does, `' a`, which does not lex.
void check_expansion(const tokens::TokenStream& input, bool printed_round_trip);

// Printing `stream` and lexing the text gives the same trees (see `shape`), unless a number
// is followed by `.`, which rustc's printing too leaves to read as a float.
void check_print_round_trip(const tokens::TokenStream& stream, std::string_view what);

}  // namespace morv::fuzz
