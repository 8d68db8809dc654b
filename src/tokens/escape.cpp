/*
 * Rewrites text so that it can stand between quotation marks in Rust source. One routine decodes
 * the UTF-8 and replaces character by character, and the public functions differ only in the rules
 * they pass it: whether an apostrophe is escaped and how NUL is written.
 */
#include "tokens/escape.hpp"

#include <cstdint>

#include "support/optional.hpp"
#include "support/text.hpp"
#include "tokens/token_stream.hpp"
#include "tokens/unicode.hpp"

namespace morv::tokens {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

void append_unicode_escape(String& out, char32_t ch) {
  static constexpr char kDigits[] = "0123456789abcdef";
  out += "\\u{";
  int shift = 20;
  while (shift > 0 && ((ch >> shift) & 0xF) == 0) shift -= 4;
  for (; shift >= 0; shift -= 4) out += kDigits[(ch >> shift) & 0xF];
  out += '}';
}

enum class NulForm : std::uint8_t {
  Short,    // `\0`, as Rust writes it
  Unicode,  // `\u{0}`, like any other character that is not printable
};

struct EscapeRules {
  bool single_quote;
  NulForm nul;
};

template <class Visit>
void for_each_char(Str text, Visit visit) {
  std::size_t offset = 0;
  while (offset < text.size()) {
    const Optional<DecodedChar> decoded = decode_utf8(text, offset);
    const char32_t ch = decoded ? decoded->code_point : kReplacement;
    // A byte that does not decode counts as one replacement character, and stepping over it keeps
    // the loop moving.
    offset += decoded ? decoded->length : 1;
    visit(ch);
  }
}

String escape(Str text, EscapeRules rules) {
  String out;
  out.reserve(text.size());
  for_each_char(text, [&](char32_t ch) {
    switch (ch) {
      case '\t':
        out += "\\t";
        return;
      case '\n':
        out += "\\n";
        return;
      case '\r':
        out += "\\r";
        return;
      case '\\':
        out += "\\\\";
        return;
      case '"':
        out += "\\\"";
        return;
      case '\'':
        out += rules.single_quote ? "\\'" : "'";
        return;
      case 0:
        if (rules.nul == NulForm::Unicode) break;
        out += "\\0";
        return;
      default:
        break;
    }
    if (is_grapheme_extend(ch) || !is_printable(ch)) {
      append_unicode_escape(out, ch);
    } else {
      append_utf8(out, ch);
    }
  });
  return out;
}

}  // namespace

String escape_string_literal(Str value) {
  return escape(value, EscapeRules{false, NulForm::Short});
}

String escape_debug(Str text) {
  return escape(text, EscapeRules{true, NulForm::Short});
}

String debug_quoted(Str message) {
  return '"' + escape(message, EscapeRules{true, NulForm::Unicode}) + '"';
}

Literal Literal::string(Str value, Span span) {
  String text = '"' + escape_string_literal(value) + '"';
  return Literal(morv::move(text), span, new String(value));
}

}  // namespace morv::tokens
