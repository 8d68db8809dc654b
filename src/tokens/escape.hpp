#pragma once

// Escaping of text into the source form of string literals.

#include <string>
#include <string_view>

namespace morv::tokens {

// The content of the string literal that rustc's `proc_macro::Literal::string` makes for
// `value`, without the quotation marks.
std::string escape_string_literal(std::string_view value);

// Every character as Rust's `char::escape_debug` writes it, as rustc does for the text of a
// doc comment turned into a `doc` attribute.
std::string escape_debug(std::string_view text);

// `message` in quotation marks, the way the parse error's debug form shows it: backslash,
// quotation mark and apostrophe escaped, `\t`, `\n`, `\r`, and `\u{...}` for every other
// character that is not printable or extends a grapheme.
std::string debug_quoted(std::string_view message);

}  // namespace morv::tokens
