/*
 * Reads the bodies of type definitions from a Parser's cursor into Fields and Variant values.
 * parse_variants takes an enum's brace group and has parse_variant hand each variant's own group
 * to the two exported field readers, which both end in parse_fields. Each list enters its group,
 * reads elements separated by commas and leaves the group at its end. A false return stops the
 * read, and the output may then hold the elements read before it.
 */
#include "syntax/data.hpp"

#include "support/optional.hpp"
#include "support/text.hpp"
#include "syntax/attributes.hpp"
#include "syntax/expressions.hpp"
#include "syntax/types.hpp"

namespace morv::syntax {

namespace {

// Whether the parentheses after `pub` restrict it: `(crate)`, `(self)`, `(super)` or
// `(in path)`. Anything else in them, as in `pub (u8, u16)`, is a type.
bool is_restriction(const Group& group) {
  const TokenStream& inside = group.stream();
  if (inside.empty()) return false;
  if (inside[0].is_ident("in")) return true;
  // The size check keeps a path type out: `pub (crate::T)` starts with `crate` but has more
  // tokens, so its parentheses are left for the type.
  return inside.size() == 1 &&
         (inside[0].is_ident("crate") || inside[0].is_ident("self") || inside[0].is_ident("super"));
}

Type empty_type() { return Type{Type::Kind::Verbatim, TokenStream(), false, false, {}}; }

Optional<Ident> take_ident(Parser& p) {
  const TokenTree* tree = p.peek();
  if (tree == nullptr || tree->ident() == nullptr) return none;
  Ident ident = *tree->ident();
  p.bump();
  return ident;
}

bool parse_field(Parser& p, FieldContext context, Field& field) {
  if (!parse_outer_attributes(p, &field.attrs)) return false;
  if (!parse_visibility(p, &field.vis)) return false;
  if (context == FieldContext::Named) {
    // An unsafe field, `unsafe x: T`.
    if (p.peek_ident("unsafe") && p.peek(1) != nullptr && p.peek(1)->ident() != nullptr) p.bump();
    field.name = take_ident(p);
    if (!field.name) return p.fail_here("expected identifier");
    // A `:` that begins `::` doesn't count, so `x::T` fails here instead of being split after its
    // first colon.
    if (!p.peek_punct(':') || p.peek_path_separator()) return p.fail_here("expected `:`");
    field.colon = *p.peek()->punct();
    p.bump();
  }
  if (!parse_type(p, Plus::Allowed, &field.ty)) return false;
  // A default value, `x: u8 = 3`.
  if (context == FieldContext::Named && p.peek_punct('=')) {
    // The default is read past so that the comma check in parse_fields finds the next `,`; Field
    // keeps no trace of it.
    p.bump();
    if (!skip_expression(p)) return false;
  }
  return true;
}

bool parse_fields(Parser& p, FieldContext context, Fields& out) {
  const TokenTree* tree = p.peek();
  out.style = context == FieldContext::Named ? Fields::Style::Named : Fields::Style::Unnamed;
  // Both callers have checked that a group stands at the cursor, so it is dereferenced unchecked.
  // It is copied before enter_group moves the cursor inside.
  out.delimiters = *tree->group();
  Parser::Scope scope = p.enter_group();
  while (!p.at_end()) {
    Field field{{}, TokenStream(), none, none, empty_type()};
    if (!parse_field(p, context, field)) return false;
    out.fields.push_back(morv::move(field));
    // The end may come after an element or after its comma, so `(u8, u16,)` gives two fields,
    // while `(u8 u16)` fails for want of a comma.
    if (p.at_end()) break;
    if (!p.peek_punct(',')) return p.fail_here("expected `,`");
    p.bump();
  }
  return p.leave_group(scope);
}

bool parse_variant(Parser& p, Variant& variant) {
  if (!parse_outer_attributes(p, &variant.attrs)) return false;
  // Visibility on a variant is refused by the compiler only after expansion; it is read past.
  if (!parse_visibility(p, nullptr)) return false;
  Optional<Ident> name = take_ident(p);
  if (!name) return p.fail_here("expected identifier");
  variant.name = morv::move(*name);
  if (p.peek_group(Delimiter::Brace)) {
    if (!parse_named_fields(p, variant.fields)) return false;
  } else if (p.peek_group(Delimiter::Parenthesis)) {
    if (!parse_unnamed_fields(p, variant.fields)) return false;
  }
  if (p.peek_punct('=')) {
    variant.eq = *p.peek()->punct();
    p.bump();
    // Taken after the `=`, so that `A = 1 + 2` stores `1 + 2` as the discriminant and the sign
    // separately in `eq`.
    const std::size_t start = p.pos();
    if (!skip_expression(p)) return false;
    variant.discriminant = p.collect_since(start);
  }
  return true;
}

}  // namespace

bool parse_visibility(Parser& p, TokenStream* out) {
  // An empty invisible group is what an empty `$vis` leaves.
  for (const TokenTree* raw = p.peek_raw();
       raw != nullptr && raw->is_group(Delimiter::None) && raw->group()->stream().empty();
       raw = p.peek_raw()) {
    p.bump_raw();
  }
  // No visibility is also success: `out` is then left as it was, and the cursor stays past any
  // empty invisible groups.
  if (!p.peek_ident("pub")) return true;
  const std::size_t start = p.pos();
  p.bump();
  const TokenTree* next = p.peek();
  if (next != nullptr && next->is_group(Delimiter::Parenthesis) && is_restriction(*next->group())) {
    p.bump();
  }
  if (out != nullptr) *out = p.collect_since(start);
  return true;
}

bool parse_named_fields(Parser& p, Fields& out) {
  if (!p.peek_group(Delimiter::Brace)) return p.fail_here("expected `{`");
  return parse_fields(p, FieldContext::Named, out);
}

bool parse_unnamed_fields(Parser& p, Fields& out) {
  if (!p.peek_group(Delimiter::Parenthesis)) return p.fail_here("expected `(`");
  return parse_fields(p, FieldContext::Positional, out);
}

bool parse_variants(Parser& p, Vec<Variant>& out) {
  if (!p.peek_group(Delimiter::Brace)) return p.fail_here("expected `{`");
  Parser::Scope scope = p.enter_group();
  while (!p.at_end()) {
    Variant variant{{}, Ident("", Span()), Fields{}, none, TokenStream()};
    if (!parse_variant(p, variant)) return false;
    out.push_back(morv::move(variant));
    if (p.at_end()) break;
    if (!p.peek_punct(',')) return p.fail_here("expected `,`");
    p.bump();
  }
  return p.leave_group(scope);
}

}  // namespace morv::syntax
