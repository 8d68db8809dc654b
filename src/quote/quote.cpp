/*
 * Turns a text template into tokens in one scan from left to right. An opening bracket parks the
 * current stream on a stack and starts an empty one for the content; the matching closer wraps
 * that content in a Group and resumes the parked stream. `#name` splices in a stream found by
 * lookup. A malformed template throws InternalError.
 */
#include "quote/quote.hpp"

#include "support/text.hpp"
#include "support/abort.hpp"

namespace morv::quote {

using tokens::Delimiter;
using tokens::Group;
using tokens::Ident;
using tokens::Literal;
using tokens::Punct;
using tokens::Spacing;

namespace {

// Digits count as word characters, so a number written in a template becomes an Ident, not a
// Literal.
bool is_word_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool opens(char c) { return c == '(' || c == '[' || c == '{'; }
bool closes(char c) { return c == ')' || c == ']' || c == '}'; }

Delimiter delimiter_of(char open) {
  switch (open) {
    case '(':
      return Delimiter::Parenthesis;
    case '[':
      return Delimiter::Bracket;
    // Stands for `{` only because append calls this with characters that `opens` accepted.
    default:
      return Delimiter::Brace;
  }
}

char closer_of(char open) { return open == '(' ? ')' : open == '[' ? ']' : '}'; }

const TokenStream& lookup(Str name, std::initializer_list<Arg> args) {
  for (const Arg& arg : args) {
    if (arg.name == name) return arg.stream;
  }
  throw InternalError{"token template names an unknown stream: " + String(name)};
}

}  // namespace

void append(TokenStream& out, Span span, Str text, std::initializer_list<Arg> args) {
  // Open groups wait on this stack with the stream that precedes them.
  struct Open {
    char delimiter;
    TokenStream outer;
  };
  Vec<Open> open;
  // `out` is emptied here and refilled only at the end, so a throw loses its earlier tokens, and
  // no argument may refer to the same stream as `out`.
  TokenStream current = morv::move(out);

  std::size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (c == ' ' || c == '\n') {
      ++i;
    } else if (opens(c)) {
      open.push_back({c, morv::move(current)});
      current = TokenStream();
      ++i;
    } else if (closes(c)) {
      // The empty test guards `back()`. For `( ]` the expected closer is `)`, so the mismatch
      // throws.
      if (open.empty() || closer_of(open.back().delimiter) != c) {
        throw InternalError{"token template has an unbalanced bracket"};
      }
      Group group(delimiter_of(open.back().delimiter), morv::move(current), span);
      current = morv::move(open.back().outer);
      open.pop_back();
      current.push(morv::move(group));
      ++i;
    } else if (c == '"') {
      // The string ends at the next double quote, with no regard for backslashes, so a template
      // string cannot contain an escaped quote.
      std::size_t end = text.find('"', i + 1);
      if (end == Str::npos) throw InternalError{"token template has an open string"};
      current.push(Literal::from_text(String(text.substr(i, end + 1 - i)), span));
      i = end + 1;
    } else if (c == '#' && i + 1 < text.size() && is_word_char(text[i + 1])) {
      std::size_t end = i + 1;
      while (end < text.size() && is_word_char(text[end])) ++end;
      // The `#` is left out of the name: `#pat` at 0 has `end` 4, so 3 characters are taken from
      // index 1.
      current.append(lookup(text.substr(i + 1, end - i - 1), args));
      i = end;
    } else if (is_word_char(c)) {
      std::size_t end = i;
      while (end < text.size() && is_word_char(text[end])) ++end;
      current.push(Ident(String(text.substr(i, end - i)), span));
      i = end;
    } else {
      std::size_t end = i;
      // A `#` does not end the run, so an interpolation after punctuation needs a blank: `,#arg`
      // would give the puncts `,` and `#` and then the word `arg`.
      while (end < text.size() && text[end] != ' ' && text[end] != '\n' && !is_word_char(text[end]) &&
             !opens(text[end]) && !closes(text[end]) && text[end] != '"') {
        ++end;
      }
      for (std::size_t k = i; k < end; ++k) {
        // `::` becomes a Joint `:` and an Alone `:`, which lets the pair be read as one operator.
        current.push(Punct(text[k], k + 1 < end ? Spacing::Joint : Spacing::Alone, span));
      }
      i = end;
    }
  }
  // Without this test the streams still parked on the stack would be dropped silently.
  if (!open.empty()) throw InternalError{"token template has an unclosed bracket"};
  out = morv::move(current);
}

TokenStream string_literal(Str value) {
  TokenStream out;
  out.push(Literal::string(value, Span::call_site()));
  return out;
}

}  // namespace morv::quote
