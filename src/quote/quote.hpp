#pragma once

// The token builder. A template is written the way generated code reads, one blank between
// tokens: a word is one `Ident`, a bracket pair one `Group` holding what stands between, a
// string in double quotes one string `Literal`, any other run of punctuation one `Punct` per
// character (all but the last `Joint`), and `#name` the interpolation of the stream `name`.
// Every token and group the template itself writes carries the template's span.

#include <initializer_list>
#include <string_view>

#include "tokens/token_stream.hpp"

namespace morv::quote {

using tokens::Span;
using tokens::TokenStream;

// A named stream for `#name`; appended unchanged, every token keeping its span. An empty
// stream appends nothing.
struct Arg {
  Arg(std::string_view name, const TokenStream& stream) : name(name), stream(stream) {}
  std::string_view name;
  const TokenStream& stream;
};

// Appends the tokens of `text` to `out`. `text` is one of the expander's own fixed templates:
// a malformed one (an unbalanced bracket, an unknown `#name`) is a fault of the expander and is
// reported as std::logic_error.
void append(TokenStream& out, Span span, std::string_view text, std::initializer_list<Arg> args = {});

inline TokenStream quote(Span span, std::string_view text, std::initializer_list<Arg> args = {}) {
  TokenStream out;
  append(out, span, text, args);
  return out;
}

// The interpolation of a text: one string `Literal` made from `value` as the compiler's
// `Literal::string` makes it, with the call-site span.
TokenStream string_literal(std::string_view value);

}  // namespace morv::quote
