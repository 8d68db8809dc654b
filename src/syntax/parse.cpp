/*
 * Turns a token stream into one struct, enum or union definition, or into the first error met. The
 * stream is flattened into a TokenBuffer, a Parser walks that buffer, and the grammar functions
 * fill one TypeDefinition in place as the cursor moves. They return false after a failure, which
 * must be passed up at once because the cursor then stays wherever the failing rule stopped.
 */
#include "syntax/parse.hpp"

#include "support/optional.hpp"
#include "syntax/attributes.hpp"
#include "syntax/data.hpp"
#include "syntax/generics.hpp"
#include "syntax/parser.hpp"
#include "syntax/token_buffer.hpp"

namespace morv::syntax {

namespace {

// A where clause stands before braces but after parenthesized fields, so it is looked for in both
// places: `struct A<T> where T: Copy { x: T }` has it read first, `struct A<T>(T) where T: Copy;`
// after the fields. Braces end the item without a `;`.
bool parse_struct_body(Parser& p, TypeDefinition& def) {
  if (!parse_where_clause(p, def.generics)) return false;
  if (!def.generics.where_clause && p.peek_group(Delimiter::Parenthesis)) {
    if (!parse_unnamed_fields(p, def.fields)) return false;
    if (!parse_where_clause(p, def.generics)) return false;
  } else if (p.peek_group(Delimiter::Brace)) {
    return parse_named_fields(p, def.fields);
  }
  if (!p.peek_punct(';')) {
    return p.fail_here(def.fields.style == Fields::Style::Unit ? "expected `{`, `(` or `;`"
                                                                : "expected `;`");
  }
  def.semicolon = *p.peek()->punct();
  p.bump();
  return true;
}

bool parse_definition(Parser& p, TypeDefinition& def) {
  if (!parse_outer_attributes(p, &def.attrs)) return false;
  if (!parse_visibility(p, &def.vis)) return false;
  // Both pointers lead to trees of the input, not to the cursor, so they stay usable after the
  // bumps below.
  const TokenTree* keyword = p.peek();
  const TokenTree* name = p.peek(1);
  if (keyword != nullptr && keyword->is_ident("struct")) {
    def.kind = TypeDefinition::Kind::Struct;
  } else if (keyword != nullptr && keyword->is_ident("enum")) {
    def.kind = TypeDefinition::Kind::Enum;
  } else if (keyword != nullptr && keyword->is_ident("union") && name != nullptr &&
             name->ident() != nullptr) {
    // `union` is a keyword only where a union definition begins.
    def.kind = TypeDefinition::Kind::Union;
  } else {
    return p.fail_here("expected one of: `struct`, `enum`, `union`");
  }
  def.keyword = *keyword->ident();
  p.bump();
  if (name == nullptr || name->ident() == nullptr) return p.fail_here("expected identifier");
  def.name = *name->ident();
  p.bump();
  if (p.peek_punct('<') && !parse_generic_params(p, &def.generics)) return false;
  switch (def.kind) {
    case TypeDefinition::Kind::Struct:
      if (!parse_struct_body(p, def)) return false;
      break;
    case TypeDefinition::Kind::Enum:
      if (!parse_where_clause(p, def.generics)) return false;
      if (!parse_variants(p, def.variants)) return false;
      break;
    case TypeDefinition::Kind::Union:
      if (!parse_where_clause(p, def.generics)) return false;
      if (!parse_named_fields(p, def.fields)) return false;
      break;
  }
  // `struct A; struct B;` fails here, at the second `struct`.
  if (!p.at_end()) return p.fail_here("unexpected token");
  return true;
}

}  // namespace

Result<TypeDefinition, ParseError> parse_type_definition(const TokenStream& input) {
  Span too_deep = Span::call_site();
  // The parser keeps a pointer to the buffer and the buffer points into `input`, so both must stay
  // alive while `p` is used.
  Optional<TokenBuffer> buffer = TokenBuffer::build(input, max_nesting_depth, &too_deep);
  if (!buffer) return ParseError{"nesting too deep", too_deep};
  Parser p(*buffer);
  TypeDefinition def{{},
                     TokenStream(),
                     TypeDefinition::Kind::Struct,
                     Ident("", Span()),
                     Ident("", Span()),
                     Generics{},
                     Fields{},
                     {},
                     none};
  if (!parse_definition(p, def)) {
    if (p.error()) return *p.error();
    return ParseError{"unexpected token", Span::call_site()};
  }
  return def;
}

}  // namespace morv::syntax
