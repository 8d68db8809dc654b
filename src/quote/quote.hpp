#pragma once

// The token builder. A template is written the way generated code reads, one blank between
// tokens: a word is one `Ident`, a bracket pair one `Group` holding what stands between, a
// string in double quotes one string `Literal`, any other run of punctuation one `Punct` per
// character (all but the last `Joint`), and `#name` the interpolation of the stream `name`.
// Every token and group the template itself writes carries the template's span.


#include "support/text.hpp"
#include "tokens/token_stream.hpp"

namespace morv::quote {

using tokens::Span;
using tokens::TokenStream;

// A named stream for `#name`; appended unchanged, every token keeping its span. An empty
// stream appends nothing.
struct Arg {
  Arg(Str name, const TokenStream& stream) : name(name), stream(stream) {}
  Str name;
  const TokenStream& stream;
};

// Appends the tokens of `text` to `out`. `text` is one of the expander's own fixed templates:
// a malformed one (an unbalanced bracket, an unknown `#name`) is a fault of the expander and is
// reported as InternalError.
void append(TokenStream& out, Span span, Str text, std::initializer_list<Arg> args = {});

inline TokenStream quote(Span span, Str text, std::initializer_list<Arg> args = {}) {
  TokenStream out;
  append(out, span, text, args);
  return out;
}

// The interpolation of a text: one string `Literal` made from `value` as the compiler's
// `Literal::string` makes it, with the call-site span.
TokenStream string_literal(Str value);

}  // namespace morv::quote
