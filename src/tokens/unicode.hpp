#pragma once

// Unicode character properties and UTF-8 decoding, as the Rust lexer and `escape_debug` see them.

#include <cstddef>
#include "support/text.hpp"
#include "support/optional.hpp"


namespace morv::tokens {

bool is_xid_start(char32_t ch);
bool is_xid_continue(char32_t ch);
// Whether Rust's `char::escape_debug` shows the character as itself rather than as `\u{...}`.
bool is_printable(char32_t ch);
bool is_grapheme_extend(char32_t ch);

struct DecodedChar {
  char32_t code_point;
  std::size_t length;  // in bytes, 1 to 4
};

// Decodes the character starting at `offset`; nothing when the bytes there are not well-formed
// UTF-8 (overlong forms, surrogates and code points past U+10FFFF included) or `offset` is at
// or past the end.
Optional<DecodedChar> decode_utf8(Str text, std::size_t offset);

void append_utf8(String& out, char32_t ch);

// `text` in Normalization Form C, as rustc stores identifiers; text that is not valid UTF-8
// comes back unchanged.
String to_nfc(Str text);

}  // namespace morv::tokens
