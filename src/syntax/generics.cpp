/*
 * Reads generic parameter lists, where clauses and bounds, storing tokens rather than a tree of
 * bounds. parse_generic_params and parse_where_clause split their input into parameters and
 * predicates, and what follows a bound's colon goes to parse_bounds, or to parse_lifetime_bounds
 * for a lifetime. The readers recurse: a bound may open with a `for<...>` binder, itself a
 * parameter list, so parse_bound and parse_generic_params each hold a Parser::Nesting. Stored
 * pieces are cut out with collect_since from a position noted before reading.
 */
#include "syntax/generics.hpp"

#include "support/utility.hpp"
#include "syntax/attributes.hpp"

namespace morv::syntax {

namespace {

// Tells the colon before bounds or a type from the first half of `::`, which belongs to a path.
bool peek_single_colon(const Parser& p) { return p.peek_punct(':') && !p.peek_path_separator(); }

// `[const]`, the bracketed form of a const bound modifier.
bool peek_bracketed_modifier(const Parser& p) {
  const TokenTree* tree = p.peek();
  if (tree == nullptr || !tree->is_group(Delimiter::Bracket)) return false;
  const TokenStream& inside = tree->group()->stream();
  return !inside.empty() && (inside[0].is_ident("const") || inside[0].is_punct('~'));
}

// Lets parse_bounds accept an empty list: in `T: = u8` or `T: where` nothing here matches, so
// reading stops after the colon without an error.
bool can_begin_bound(const Parser& p) {
  const TokenTree* tree = p.peek();
  if (tree == nullptr) return false;
  if (tree->ident() != nullptr) return !tree->is_ident("where");
  if (tree->is_group(Delimiter::Parenthesis)) return true;
  if (tree->is_group(Delimiter::Bracket)) return peek_bracketed_modifier(p);
  return p.peek_lifetime() || p.peek_path_separator() || tree->is_punct('?') ||
         tree->is_punct('~') || tree->is_punct('!');
}

// The cursor must be at a punct, since neither pointer is checked; callers test with peek_punct or
// peek_single_colon first.
Punct punct_at(const Parser& p) { return *p.peek()->punct(); }

bool parse_generic_param(Parser& p, GenericParam* param) {
  if (!parse_outer_attributes(p, param != nullptr ? &param->attrs : nullptr)) return false;
  // Noted after the attributes so that `name` leaves them out; for a lifetime it spans both the
  // `'` and the identifier.
  const std::size_t name_start = p.pos();
  if (p.peek_lifetime()) {
    p.bump(2);
    if (param == nullptr) {
      if (peek_single_colon(p)) {
        p.bump();
        return parse_lifetime_bounds(p);
      }
      return true;
    }
    param->kind = GenericParam::Kind::Lifetime;
    param->name = p.collect_since(name_start);
    if (peek_single_colon(p)) {
      param->colon = punct_at(p);
      p.bump();
      const std::size_t start = p.pos();
      if (!parse_lifetime_bounds(p)) return false;
      param->bounds = p.collect_since(start);
    }
    return true;
  }
  const TokenTree* keyword = p.peek();
  const TokenTree* after = p.peek(1);
  if (keyword != nullptr && keyword->is_ident("const") && after != nullptr &&
      after->ident() != nullptr) {
    p.bump();
    const std::size_t ident_start = p.pos();
    p.bump();
    if (!peek_single_colon(p)) return p.fail_here("expected `:`");
    if (param != nullptr) {
      param->kind = GenericParam::Kind::Const;
      param->const_keyword = *keyword->ident();
      param->name = p.collect_since(ident_start);
      param->colon = punct_at(p);
    }
    p.bump();
    const std::size_t type_start = p.pos();
    if (!parse_type(p, Plus::Allowed)) return false;
    // Cut before the `=` is read: `const N: usize = 3` gives the type `usize` and the default `3`.
    if (param != nullptr) param->const_type = p.collect_since(type_start);
    if (p.peek_punct('=')) {
      if (param != nullptr) param->eq = punct_at(p);
      p.bump();
      const std::size_t value_start = p.pos();
      if (!parse_const_argument(p)) return false;
      if (param != nullptr) param->default_value = p.collect_since(value_start);
    }
    return true;
  }
  if (keyword == nullptr || keyword->ident() == nullptr) {
    return p.fail_here("expected generic parameter");
  }
  p.bump();
  if (param != nullptr) {
    param->kind = GenericParam::Kind::Type;
    param->name = p.collect_since(name_start);
  }
  if (peek_single_colon(p)) {
    if (param != nullptr) param->colon = punct_at(p);
    p.bump();
    const std::size_t start = p.pos();
    if (!parse_bounds(p, Plus::Allowed)) return false;
    // For `T: A + B = C` this gives `A + B`, as parse_bounds stops when a bound is not followed by
    // `+`.
    if (param != nullptr) param->bounds = p.collect_since(start);
  }
  if (p.peek_punct('=')) {
    if (param != nullptr) param->eq = punct_at(p);
    p.bump();
    const std::size_t start = p.pos();
    if (!parse_type(p, Plus::Allowed)) return false;
    if (param != nullptr) param->default_value = p.collect_since(start);
  }
  return true;
}

bool parse_where_predicate(Parser& p) {
  if (p.peek_lifetime()) {
    p.bump(2);
    // The colon is required here, unlike in a parameter list, where a bare `'a` is complete.
    if (!peek_single_colon(p)) return p.fail_here("expected `:`");
    p.bump();
    return parse_lifetime_bounds(p);
  }
  if (p.peek_ident("for") && p.peek_punct('<', 1)) {
    p.bump();
    if (!parse_generic_params(p)) return false;
  }
  if (!parse_type(p, Plus::Allowed)) return false;
  if (peek_single_colon(p)) {
    p.bump();
    return parse_bounds(p, Plus::Allowed);
  }
  // An equality predicate `T = U`, which the compiler refuses only after expansion.
  if (p.peek_punct('=')) {
    p.bump();
    return parse_type(p, Plus::Allowed);
  }
  return p.fail_here("expected `:`");
}

}  // namespace

bool parse_generic_params(Parser& p, Generics* out) {
  Parser::Nesting nesting(p);
  if (!nesting) return false;
  if (!p.peek_punct('<')) return p.fail_here("expected `<`");
  if (out != nullptr) out->lt = punct_at(p);
  p.bump();
  for (;;) {
    // Tested before each parameter, so `<>` and a comma before the `>` are both accepted.
    if (p.peek_punct('>')) break;
    GenericParam param{GenericParam::Kind::Type, {}, none, {}, none, {}, {},
                       none, {}, none};
    if (!parse_generic_param(p, out != nullptr ? &param : nullptr)) return false;
    const bool comma = p.peek_punct(',');
    if (comma) {
      param.trailing_comma = punct_at(p);
      p.bump();
    }
    if (out != nullptr) out->params.push_back(morv::move(param));
    if (!comma && !p.peek_punct('>')) return p.fail_here("expected `,` or `>`");
  }
  if (out != nullptr) out->gt = punct_at(p);
  p.bump();
  return true;
}

bool parse_where_clause(Parser& p, Generics& out) {
  const TokenTree* keyword = p.peek();
  if (keyword == nullptr || !keyword->is_ident("where")) return true;
  WhereClause clause{*keyword->ident(), TokenStream(), 0};
  p.bump();
  const std::size_t start = p.pos();
  while (!p.at_end() && !p.peek_group(Delimiter::Brace) && !p.peek_punct(';')) {
    if (!parse_where_predicate(p)) return false;
    ++clause.predicate_count;
    if (!p.peek_punct(',')) break;
    p.bump();
  }
  // `where T: A, U: B,` counts 2 predicates and keeps both commas, as the last one is read before
  // the loop ends. A bare `where` still sets a clause, with a count of 0.
  clause.predicates = p.collect_since(start);
  out.where_clause = morv::move(clause);
  return true;
}

bool parse_bound(Parser& p, bool binder_read) {
  Parser::Nesting nesting(p);
  if (!nesting) return false;
  // A binder belongs to a trait path, so after one the lifetime, parenthesised and `use` forms are
  // not tried.
  if (!binder_read) {
    if (p.peek_lifetime()) {
      p.bump(2);
      return true;
    }
    if (p.peek_group(Delimiter::Parenthesis)) {
      Parser::Scope scope = p.enter_group();
      if (!parse_bounds(p, Plus::Allowed)) return false;
      return p.leave_group(scope);
    }
    if (p.peek_ident("use") && p.peek_punct('<', 1)) {
      p.bump();
      return parse_angle_arguments(p);
    }
  }
  // Modifiers are taken in any order and number, ending at the trait path. `~const` is two tokens,
  // while `[const]` is one group and needs a single bump.
  for (;;) {
    if (p.peek_ident("for") && p.peek_punct('<', 1)) {
      p.bump();
      if (!parse_generic_params(p)) return false;
    } else if (p.peek_punct('~') && p.peek_ident("const", 1)) {
      p.bump(2);
    } else if (p.peek_ident("const") || p.peek_ident("async") || p.peek_punct('?') ||
               p.peek_punct('!') || peek_bracketed_modifier(p)) {
      p.bump();
    } else {
      break;
    }
  }
  return parse_type_path(p);
}

bool parse_bounds(Parser& p, Plus plus) {
  while (can_begin_bound(p)) {
    if (!parse_bound(p)) return false;
    // With Plus::Forbidden, `A + B` stops after `A` and leaves the `+` for the caller. Otherwise a
    // trailing `+` is accepted, since the loop ends when no bound follows it.
    if (plus == Plus::Forbidden || !p.peek_punct('+')) break;
    p.bump();
  }
  return true;
}

bool parse_lifetime_bounds(Parser& p) {
  while (p.peek_lifetime()) {
    p.bump(2);
    if (!p.peek_punct('+')) break;
    p.bump();
  }
  return true;
}

}  // namespace morv::syntax
