// Literal kinds and integer values, after the lexical grammar of Rust's literals.

#include <cstddef>
#include <cstdint>

#include "support/text.hpp"
#include "syntax/meta.hpp"

namespace morv::syntax {

namespace {

bool is_digit_of(char ch, unsigned base) {
  if (ch >= '0' && ch <= '9') return static_cast<unsigned>(ch - '0') < base;
  if (base == 16) return (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F');
  return false;
}

unsigned digit_value(char ch) {
  if (ch >= '0' && ch <= '9') return static_cast<unsigned>(ch - '0');
  if (ch >= 'a' && ch <= 'f') return static_cast<unsigned>(ch - 'a' + 10);
  return static_cast<unsigned>(ch - 'A' + 10);
}

bool is_decimal(char ch) { return ch >= '0' && ch <= '9'; }

// The base a prefix selects, and the prefix's length.
unsigned integer_base(Str text, std::size_t* prefix) {
  *prefix = 0;
  if (text.size() >= 2 && text[0] == '0') {
    switch (text[1]) {
      case 'x':
        *prefix = 2;
        return 16;
      case 'o':
        *prefix = 2;
        return 8;
      case 'b':
        *prefix = 2;
        return 2;
      default:
        break;
    }
  }
  return 10;
}

struct IntegerValue {
  std::uint64_t value = 0;
  bool overflow = false;
  std::size_t digits = 0;  // digits read, underscores not counted
  std::size_t end = 0;     // where the digits end and the suffix begins
};

IntegerValue read_integer(Str text) {
  std::size_t prefix = 0;
  const unsigned base = integer_base(text, &prefix);
  IntegerValue out;
  std::size_t i = prefix;
  for (; i < text.size(); ++i) {
    const char ch = text[i];
    if (ch == '_') continue;
    if (!is_digit_of(ch, base)) break;
    const std::uint64_t digit = digit_value(ch);
    if (out.value > (UINT64_MAX - digit) / base) out.overflow = true;
    out.value = out.value * base + digit;
    ++out.digits;
  }
  out.end = i;
  return out;
}

bool starts_with(Str text, Str prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// A quoted literal after its prefix (`b`, `r`, `br`, `c`...): a string when the quote is `"`,
// a raw string when `#`s or `"` follow the `r`.
bool is_raw_string(Str rest) {
  return !rest.empty() && rest[0] == 'r' && rest.size() > 1 && (rest[1] == '"' || rest[1] == '#');
}

Lit::Kind classify_number(Str text) {
  std::size_t prefix = 0;
  const unsigned base = integer_base(text, &prefix);
  const IntegerValue integer = read_integer(text);
  if (base != 10) {
    if (integer.digits == 0 || integer.overflow) return Lit::Kind::Verbatim;
    return Lit::Kind::Int;
  }
  std::size_t i = integer.end;
  bool is_float = false;
  if (i < text.size() && text[i] == '.') {
    // `1.` and `1.5`; a `.` before a second `.`, `_` or a letter would not belong to the token.
    is_float = true;
    ++i;
    while (i < text.size() && (is_decimal(text[i]) || text[i] == '_')) ++i;
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    std::size_t exponent_digits = 0;
    while (j < text.size() && (is_decimal(text[j]) || text[j] == '_')) {
      if (text[j] != '_') ++exponent_digits;
      ++j;
    }
    if (exponent_digits > 0) {
      is_float = true;
      i = j;
    }
  }
  const Str suffix = text.substr(i);
  if (is_float || suffix == "f32" || suffix == "f64" || suffix == "f16" || suffix == "f128") {
    return Lit::Kind::Float;
  }
  if (integer.overflow) return Lit::Kind::Verbatim;
  return Lit::Kind::Int;
}

}  // namespace

Lit::Kind classify_literal(const Literal& literal) {
  const Str text = literal.text();
  if (text.empty()) return Lit::Kind::Verbatim;
  const char first = text[0];
  if (first == '"' || is_raw_string(text)) return Lit::Kind::Str;
  if (first == '\'') return Lit::Kind::Char;
  if (first == 'b') {
    const Str rest = text.substr(1);
    if (starts_with(rest, "\"") || is_raw_string(rest)) return Lit::Kind::ByteStr;
    if (starts_with(rest, "'")) return Lit::Kind::Byte;
    return Lit::Kind::Verbatim;
  }
  if (is_decimal(first)) return classify_number(text);
  // C strings (`c"..."`, `cr"..."`) and anything else.
  return Lit::Kind::Verbatim;
}

std::uint64_t integer_literal_value(const Lit& lit) {
  const Literal* literal = lit.token.literal();
  if (literal == nullptr) return 0;
  return read_integer(literal->text()).value;
}

}  // namespace morv::syntax
