/*
 * Takes a test from source text to a parsed definition or an error message, and turns parsed nodes
 * into short strings to compare. Source is lexed first, then rewritten so that marked groups
 * become invisible, and only then parsed. A failure to lex or parse is recorded as a test failure,
 * and a placeholder value lets the caller run on. The describing functions build on each other: a
 * meta item describes its literals, and a literal is written by the stream renderer.
 */
#pragma once

// Fixtures for the parser's tests: definitions from source text, invisible groups written as
// `NONE!(...)`, and compact descriptions of parsed nodes.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "support/render.hpp"
#include "syntax/ast.hpp"
#include "syntax/parse.hpp"
#include "tokens/token_stream.hpp"

namespace morv::testing {

// `NONE ! ( ... )` in the stream, at any depth, becomes an invisible group around `...`, as
// macro_rules! leaves one around a `$t:ty`.
inline tokens::TokenStream with_invisible_groups(const tokens::TokenStream& stream) {
  tokens::TokenStream out;
  for (std::size_t i = 0; i < stream.size(); ++i) {
    const tokens::TokenTree& tree = stream[i];
    // The marker needs three tokens in a row: the identifier, `!` and a group with any delimiter.
    // The bound on `i + 2` comes before the two lookups, so a `NONE` near the end of the stream is
    // copied like any other token.
    if (tree.is_ident("NONE") && i + 2 < stream.size() && stream[i + 1].is_punct('!') &&
        stream[i + 2].group() != nullptr) {
      const tokens::Group& marked = *stream[i + 2].group();
      // The content is rewritten too, so markers may nest, and the new group keeps the span of the
      // one it replaces.
      out.push(tokens::Group(tokens::Delimiter::None, with_invisible_groups(marked.stream()),
                             marked.span()));
      // Steps over `!` and the group, with the loop's own increment passing the third token;
      // otherwise both would be copied again after the invisible group.
      i += 2;
    } else if (const tokens::Group* group = tree.group()) {
      // An ordinary group is rebuilt with its own delimiter and span, since a marker may sit
      // anywhere inside it.
      out.push(tokens::Group(group->delimiter(), with_invisible_groups(group->stream()),
                             group->span()));
    } else {
      out.push(tree);
    }
  }
  return out;
}

inline tokens::TokenStream tokens_of(std::string_view source) {
  return with_invisible_groups(lex_or_fail(source));
}

// A definition that does not parse fails the test without ending it, and the caller gets a struct
// with an empty name.
inline syntax::TypeDefinition parse_or_fail(std::string_view source) {
  Result<syntax::TypeDefinition, syntax::ParseError> parsed =
      syntax::parse_type_definition(tokens_of(source));
  if (!parsed.ok()) {
    ADD_FAILURE() << "does not parse: " << source << "\n  error: " << parsed.error().message;
    // The values go by position, so they must follow the order in which TypeDefinition takes them.
    return syntax::TypeDefinition{{},
                                  {},
                                  syntax::TypeDefinition::Kind::Struct,
                                  tokens::Ident("", {}),
                                  tokens::Ident("", {}),
                                  {},
                                  {},
                                  {},
                                  morv::none};
  }
  return std::move(parsed).value();
}

// The parse error's message, or "ok".
inline std::string parse_message(const tokens::TokenStream& stream) {
  // Takes a stream, not source text, so a test can pass tokens it put together itself.
  Result<syntax::TypeDefinition, syntax::ParseError> parsed = syntax::parse_type_definition(stream);
  return parsed.ok() ? "ok" : parsed.error().message;
}

inline const char* kind_name(syntax::Type::Kind kind) {
  using K = syntax::Type::Kind;
  // There is no default case, so a compiler that warns about unhandled enumerators can point out a
  // kind without a name.
  switch (kind) {
    case K::Path: return "Path";
    case K::Reference: return "Reference";
    case K::Pointer: return "Pointer";
    case K::Slice: return "Slice";
    case K::Array: return "Array";
    case K::Tuple: return "Tuple";
    case K::BareFn: return "BareFn";
    case K::Never: return "Never";
    case K::TraitObject: return "TraitObject";
    case K::ImplTrait: return "ImplTrait";
    case K::Paren: return "Paren";
    case K::Group: return "Group";
    case K::Infer: return "Infer";
    case K::Macro: return "Macro";
    case K::Verbatim: return "Verbatim";
  }
  return "?";
}

// The kind, and for a path `<qself>` (when it has one), `::` (leading colon) and its segments,
// each with `<N>` or `(N)` for its arguments: `Path ::a::b<1>::c(2)`.
inline std::string describe(const syntax::Type& type) {
  std::string out = kind_name(type.kind);
  if (type.kind != syntax::Type::Kind::Path) return out;
  out += ' ';
  // The first segment follows `<qself>` directly unless the path also has a leading colon.
  if (type.has_qself) out += "<qself>";
  if (type.leading_colon) out += "::";
  bool first = true;
  for (const syntax::PathSegment& segment : type.segments) {
    if (!first) out += "::";
    first = false;
    out += segment.ident.text();
    // The count is shown even when it is 0, so `b<0>` stays distinct from a plain `b` without
    // arguments.
    const std::string count = std::to_string(segment.argument_count);
    if (segment.arguments == syntax::PathSegment::Arguments::AngleBracketed) out += "<" + count + ">";
    if (segment.arguments == syntax::PathSegment::Arguments::Parenthesized) out += "(" + count + ")";
  }
  return out;
}

inline std::string describe(const syntax::Lit& lit) {
  using K = syntax::Lit::Kind;
  const char* kind = "?";
  switch (lit.kind) {
    case K::Str: kind = "str"; break;
    case K::ByteStr: kind = "bytestr"; break;
    case K::Byte: kind = "byte"; break;
    case K::Char: kind = "char"; break;
    case K::Int: kind = "int"; break;
    case K::Float: kind = "float"; break;
    case K::Bool: kind = "bool"; break;
    case K::Verbatim: kind = "verbatim"; break;
  }
  // The literal goes into a stream of its own because the renderer takes only streams; an integer
  // 5 comes out as `int 5`.
  tokens::TokenStream token;
  token.push(lit.token);
  return std::string(kind) + " " + spaced(token);
}

// `name`, `name(item, ...)` or `name = lit`, literals as `kind text`.
inline std::string describe(const syntax::MetaItem& item) {
  std::string out = item.name.text();
  if (item.form == syntax::MetaItem::Form::List) {
    // The parentheses are written even around an empty list, which tells `a()` from a bare `a`.
    // Nested items recurse, so `a(b = 1, c)` gives `a(b = int 1, c)`.
    out += "(";
    for (std::size_t i = 0; i < item.nested.size(); ++i) {
      if (i > 0) out += ", ";
      const syntax::NestedItem& nested = item.nested[i];
      out += nested.meta() != nullptr ? describe(*nested.meta()) : describe(*nested.lit());
    }
    out += ")";
  } else if (item.form == syntax::MetaItem::Form::NameValue) {
    out += " = " + describe(*item.value);
  }
  return out;
}

}  // namespace morv::testing
