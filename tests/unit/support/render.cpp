/*
 * Turns token streams into strings that tests can compare, and source text into token streams.
 * Both renderers walk a stream depth first and append to one string passed down through the
 * recursion, which the public functions start empty.
 */
#include "support/render.hpp"

#include <gtest/gtest.h>

#include "tokens/lexer.hpp"

namespace morv::testing {

using tokens::Delimiter;
using tokens::Spacing;
using tokens::TokenStream;
using tokens::TokenTree;

namespace {

const char* open_of(Delimiter d) {
  switch (d) {
    case Delimiter::Parenthesis:
      return "(";
    case Delimiter::Brace:
      return "{";
    case Delimiter::Bracket:
      return "[";
    case Delimiter::None:
      break;
  }
  return "«";
}

const char* close_of(Delimiter d) {
  switch (d) {
    case Delimiter::Parenthesis:
      return ")";
    case Delimiter::Brace:
      return "}";
    case Delimiter::Bracket:
      return "]";
    case Delimiter::None:
      break;
  }
  return "»";
}

// Gives a group's opening bracket only, so the caller has to descend into the content itself.
std::string text_of(const TokenTree& tree) {
  if (const auto* i = tree.ident()) return i->text();
  if (const auto* p = tree.punct()) return std::string(1, p->ch());
  if (const auto* l = tree.literal()) return l->text();
  return open_of(tree.group()->delimiter());
}

void render_spaced(const TokenStream& stream, std::string& out) {
  bool glue = true;  // nothing before the first token
  for (const TokenTree& tree : stream) {
    if (!glue) out += ' ';
    glue = false;
    if (const auto* g = tree.group()) {
      out += open_of(g->delimiter());
      if (!g->stream().empty()) {
        // An empty group skips this and comes out as `( )`, with one blank instead of two.
        out += ' ';
        render_spaced(g->stream(), out);
      }
      out += ' ';
      out += close_of(g->delimiter());
    } else {
      out += text_of(tree);
      // Takes effect on the next token: `a::b` gives `a :: b`.
      if (const auto* p = tree.punct()) glue = p->spacing() == Spacing::Joint;
    }
  }
}

void render_spans(const TokenStream& stream, std::string& out) {
  for (const TokenTree& tree : stream) {
    tokens::Span span = tree.span();
    if (!span.is_call_site()) {
      // `out` already holds the entries of the outer levels, so the blank also parts a group's
      // entry from those of its content.
      if (!out.empty()) out += ' ';
      out += text_of(tree) + "@" + std::to_string(span.line()) + ":" + std::to_string(span.column());
    }
    if (const auto* g = tree.group()) render_spans(g->stream(), out);
  }
}

}  // namespace

std::string spaced(const TokenStream& stream) {
  std::string out;
  render_spaced(stream, out);
  return out;
}

std::string input_spans(const TokenStream& stream) {
  std::string out;
  render_spans(stream, out);
  return out;
}

TokenStream lex_or_fail(std::string_view source) {
  auto lexed = tokens::lex(source);
  if (!lexed.ok()) {
    // The non-fatal macro is needed here: gtest's fatal ones return void, which does not compile
    // in a function returning a stream.
    ADD_FAILURE() << "fixture does not lex: " << lexed.error().message << " at "
                  << lexed.error().line << ":" << lexed.error().column;
    return TokenStream();
  }
  return std::move(lexed).value();
}

}  // namespace morv::testing
