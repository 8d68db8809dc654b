#pragma once
#include "support/text.hpp"


// Escaping of text into the source form of string literals.


namespace morv::tokens {

// The content of the string literal that rustc's `proc_macro::Literal::string` makes for
// `value`, without the quotation marks.
String escape_string_literal(Str value);

// Every character as Rust's `char::escape_debug` writes it, as rustc does for the text of a
// doc comment turned into a `doc` attribute.
String escape_debug(Str text);

// `message` in quotation marks, the way the parse error's debug form shows it: backslash,
// quotation mark and apostrophe escaped, `\t`, `\n`, `\r`, and `\u{...}` for every other
// character that is not printable or extends a grapheme.
String debug_quoted(Str message);

}  // namespace morv::tokens
