/*
 * Recognizes Rust type syntax by recursive descent and records the outer shape of a type.
 * `parse_type` takes a nesting level, lets `parse_type_node` choose a rule from the next tokens,
 * then collects the tokens the cursor passed. Inner types go through `parse_type` without an
 * output, so their syntax is checked but no node is kept for them. The `Plus` argument travels
 * down to say whether a following `+` belongs to this type or must be left for the caller. A false
 * result means the cursor may still be inside a group, so callers return at once.
 */
#include "syntax/types.hpp"

#include "support/text.hpp"
#include "syntax/attributes.hpp"
#include "syntax/generics.hpp"

namespace morv::syntax {

namespace {

// Punctuation comes one character at a time, so an arrow is two trees, and the Joint spacing is
// what tells `->` from `- >`.
bool peek_arrow(const Parser& p) {
  const TokenTree* minus = p.peek();
  return minus != nullptr && minus->is_punct('-') &&
         minus->punct()->spacing() == tokens::Spacing::Joint && p.peek_punct('>', 1);
}

// An optional `-> Type`, as function traits and function pointers end.
bool parse_optional_return_type(Parser& p) {
  if (!peek_arrow(p)) return true;
  p.bump(2);
  // A `+` after the return type is left alone: in `Fn() -> A + Send` the `+ Send` continues the
  // outer list of bounds.
  return parse_type(p, Plus::Forbidden);
}

// Spacing is not looked at, so dots written apart count as well.
bool peek_ellipsis(const Parser& p) {
  return p.peek_punct('.') && p.peek_punct('.', 1) && p.peek_punct('.', 2);
}

// `name :` before a parameter type: a single `:`, not the start of a path `a::b`.
bool peek_single_colon(const Parser& p, std::size_t n) {
  return p.peek_punct(':', n) && !p.peek_path_separator(n);
}

// The count covers what stands between the parentheses and not the return type: `()` gives 0, and
// `(A, B,)` gives 2 because a trailing comma just ends the loop. `count` is written on success
// only.
bool parse_parenthesized_arguments(Parser& p, std::size_t* count) {
  Parser::Scope scope = p.enter_group();
  std::size_t n = 0;
  while (!p.at_end()) {
    // `method(..)`, the arguments of a return type notation.
    if (p.peek_punct('.') && p.peek_punct('.', 1)) {
      p.bump(2);
    } else if (!parse_type(p, Plus::Allowed)) {
      return false;
    }
    ++n;
    if (p.at_end()) break;
    if (!p.peek_punct(',')) return p.fail_here("expected `,`");
    p.bump();
  }
  if (!p.leave_group(scope)) return false;
  if (!parse_optional_return_type(p)) return false;
  if (count != nullptr) *count = n;
  return true;
}

// Reads one identifier with its arguments, if any. With `segments` null the same syntax is checked
// and the result dropped.
bool parse_path_segment(Parser& p, Vec<PathSegment>* segments) {
  const TokenTree* tree = p.peek();
  const Ident* ident = tree != nullptr ? tree->ident() : nullptr;
  if (ident == nullptr) return p.fail_here("expected identifier");
  PathSegment segment{*ident};
  p.bump();
  // The `::` takes two trees, so the `<` of `Vec::<T>` is at offset 2. Without that `<`, the `::`
  // is left for parse_path_tail, which expects another segment after it.
  if (p.peek_path_separator() && p.peek_punct('<', 2)) {
    p.bump(2);
    segment.arguments = PathSegment::Arguments::AngleBracketed;
    if (!parse_angle_arguments(p, &segment.argument_count)) return false;
  } else if (p.peek_punct('<')) {
    segment.arguments = PathSegment::Arguments::AngleBracketed;
    if (!parse_angle_arguments(p, &segment.argument_count)) return false;
  } else if (p.peek_group(Delimiter::Parenthesis)) {
    segment.arguments = PathSegment::Arguments::Parenthesized;
    if (!parse_parenthesized_arguments(p, &segment.argument_count)) return false;
  }
  if (segments != nullptr) segments->push_back(morv::move(segment));
  return true;
}

// The segments after the first: `:: segment` as long as they go on.
bool parse_path_tail(Parser& p, Vec<PathSegment>* segments) {
  while (p.peek_path_separator()) {
    p.bump(2);
    if (!parse_path_segment(p, segments)) return false;
  }
  return true;
}

// After a type that may head a sum of bounds (`Error + Send`): the rest of the sum.
bool parse_bare_trait_sum(Parser& p, Plus plus, Type& node) {
  // With `Plus::Forbidden` the `+` stays unread for the caller. Otherwise the node changes kind,
  // so `Error + Send` ends as a TraitObject, and any segments already stored for `Error` stay in
  // it.
  if (plus == Plus::Forbidden || !p.peek_punct('+')) return true;
  p.bump();
  node.kind = Type::Kind::TraitObject;
  return parse_bounds(p, Plus::Allowed);
}

// A path type whose first segment has been read: its other segments, then a macro's `!` and
// group, or the rest of a sum of bounds.
bool finish_path_type(Parser& p, Plus plus, Type& node, Vec<PathSegment>* segments) {
  if (!parse_path_tail(p, segments)) return false;
  node.kind = Type::Kind::Path;
  if (p.peek_punct('!')) {
    const TokenTree* group = p.peek(1);
    // Nothing has been consumed since the path, so this error points at the `!`.
    if (group == nullptr || group->group() == nullptr) return p.fail_here("unexpected token");
    p.bump(2);
    node.kind = Type::Kind::Macro;
    return true;
  }
  return parse_bare_trait_sum(p, plus, node);
}

// The leading `::` is recorded in the node, since the segments alone cannot show it.
bool parse_path_type(Parser& p, Plus plus, Type& node, bool keep) {
  Vec<PathSegment>* segments = keep ? &node.segments : nullptr;
  if (p.peek_path_separator()) {
    p.bump(2);
    node.leading_colon = true;
  }
  if (!parse_path_segment(p, segments)) return false;
  return finish_path_type(p, plus, node, segments);
}

// The comma decides the kind: `()` and `(T,)` are tuples, `(T)` is a Paren. The kind starts as
// Tuple and changes only when the group ends right after its first type.
bool parse_paren_or_tuple(Parser& p, Plus plus, Type& node) {
  Parser::Scope scope = p.enter_group();
  node.kind = Type::Kind::Tuple;
  if (p.at_end()) return p.leave_group(scope);
  if (!parse_type(p, Plus::Allowed)) return false;
  if (p.at_end()) {
    // The group has to be left first, because the `+` of `(A) + Send` stands outside it.
    if (!p.leave_group(scope)) return false;
    node.kind = Type::Kind::Paren;
    return parse_bare_trait_sum(p, plus, node);
  }
  while (!p.at_end()) {
    if (!p.peek_punct(',')) return p.fail_here("expected `,`");
    p.bump();
    if (p.at_end()) break;
    if (!parse_type(p, Plus::Allowed)) return false;
  }
  return p.leave_group(scope);
}

bool parse_slice_or_array(Parser& p, Type& node) {
  Parser::Scope scope = p.enter_group();
  if (!parse_type(p, Plus::Allowed)) return false;
  node.kind = Type::Kind::Slice;
  if (!p.at_end()) {
    if (!p.peek_punct(';')) return p.fail_here("expected `;`");
    p.bump();
    // Tested here because the loop below would accept an empty length, as in `[T; ]`.
    if (p.at_end()) return p.fail_here("expected expression");
    // The length is any expression and ends with the brackets.
    while (!p.at_end()) p.bump();
    node.kind = Type::Kind::Array;
  }
  return p.leave_group(scope);
}

// Accepts `T`, `name: T`, `mut name: T`, `...` and `name: ...`, with attributes in front. Neither
// the name nor the attributes are stored.
bool parse_bare_fn_parameter(Parser& p) {
  if (!parse_outer_attributes(p, nullptr)) return false;
  if (peek_ellipsis(p)) {
    p.bump(3);
    return true;
  }
  // A named parameter; a pattern such as `mut x` is refused by the compiler only later.
  std::size_t name = p.peek_ident("mut") ? 1 : 0;
  const TokenTree* ident = p.peek(name);
  // `name` is the offset of the identifier: for `x: T` it is 0, the colon is at 1 and 2 trees are
  // consumed; for `mut x: T` it is 1, the colon is at 2 and 3 are consumed. A path such as `a::b`
  // fails the colon test and is read as a type.
  if (ident != nullptr && ident->ident() != nullptr && peek_single_colon(p, name + 1)) {
    p.bump(name + 2);
    if (peek_ellipsis(p)) {
      p.bump(3);
      return true;
    }
  }
  return parse_type(p, Plus::Allowed);
}

// `unsafe extern "C" fn (params) -> T`, after any `for<...>` binder.
bool parse_bare_fn(Parser& p, Type& node) {
  if (p.peek_ident("unsafe")) p.bump();
  if (p.peek_ident("extern")) {
    p.bump();
    if (p.peek_literal()) p.bump();
  }
  // begins_bare_fn looks at two words at most, so after `extern "C"` the `fn` is still unproven.
  if (!p.peek_ident("fn")) return p.fail_here("expected `fn`");
  p.bump();
  if (!p.peek_group(Delimiter::Parenthesis)) return p.fail_here("expected `(`");
  Parser::Scope scope = p.enter_group();
  while (!p.at_end()) {
    if (!parse_bare_fn_parameter(p)) return false;
    if (p.at_end()) break;
    if (!p.peek_punct(',')) return p.fail_here("expected `,`");
    p.bump();
  }
  if (!p.leave_group(scope)) return false;
  if (!parse_optional_return_type(p)) return false;
  node.kind = Type::Kind::BareFn;
  return true;
}

// `unsafe` alone is not enough, because `unsafe<'a> T` is a binder and has its own branch in
// parse_type_node.
bool begins_bare_fn(const Parser& p) {
  return p.peek_ident("fn") || p.peek_ident("extern") ||
         (p.peek_ident("unsafe") && (p.peek_ident("fn", 1) || p.peek_ident("extern", 1)));
}

// Bounds that stand for a type: `dyn A + B`, `impl A`, `'a + Trait`, `?Sized + Trait`.
bool parse_bounds_type(Parser& p, Plus plus, Type& node, Type::Kind kind) {
  node.kind = kind;
  return parse_bounds(p, plus);
}

// A type in an invisible group is one type, unless the group is only the head of a longer path
// (an identifier passed as `$name` and followed by `::`, `<` or `!`).
bool invisible_group_heads_path(Parser& p) {
  // The group is consumed as one tree and the cursor then put back, because `peek(1)` would count
  // the trees inside the group instead of looking past it.
  const std::size_t save = p.pos();
  p.bump_raw();
  const bool heads = p.peek_path_separator() || p.peek_punct('<') || p.peek_punct('!');
  p.reset(save);
  return heads;
}

// Works in two stages. Invisible groups are handled first through `peek_raw`, while they can still
// be seen as units; then the next visible tree picks the rule. Plain paths come last, so the words
// with a meaning of their own must be tested before them.
bool parse_type_node(Parser& p, Plus plus, Type& node, bool keep) {
  for (;;) {
    const TokenTree* raw = p.peek_raw();
    if (raw == nullptr) return p.fail_here("expected type");
    const Group* group = raw->group();
    if (group == nullptr || group->delimiter() != Delimiter::None) break;
    // Macros leave empty invisible groups behind, which stand for nothing.
    if (group->stream().empty()) {
      p.bump_raw();
      continue;
    }
    // For a group holding `T` and followed by `::Item`, the loop ends and the path rule reads from
    // inside the group out across its end. Otherwise the group is stepped over whole, without
    // parsing its contents.
    if (invisible_group_heads_path(p)) break;
    p.bump_raw();
    node.kind = Type::Kind::Group;
    return parse_bare_trait_sum(p, plus, node);
  }

  const TokenTree* tree = p.peek();
  if (tree == nullptr) return p.fail_here("expected type");
  if (const Group* group = tree->group()) {
    if (group->delimiter() == Delimiter::Parenthesis) return parse_paren_or_tuple(p, plus, node);
    if (group->delimiter() == Delimiter::Bracket) return parse_slice_or_array(p, node);
    return p.fail_here("expected type");
  }
  if (const Punct* punct = tree->punct()) {
    switch (punct->ch()) {
      case '&':
        // `&&T` needs no case of its own: it is two `&` trees, and the recursive call reads the
        // second. A lifetime is two trees, the quote and the name. The target takes no sum, so `&A
        // + B` stops before the `+`.
        p.bump();
        if (p.peek_lifetime()) p.bump(2);
        if (p.peek_ident("mut")) p.bump();
        node.kind = Type::Kind::Reference;
        return parse_type(p, Plus::Forbidden);
      case '*':
        p.bump();
        if (!p.peek_ident("const") && !p.peek_ident("mut")) {
          return p.fail_here("expected `const` or `mut`");
        }
        p.bump();
        node.kind = Type::Kind::Pointer;
        return parse_type(p, Plus::Forbidden);
      case '!':
        p.bump();
        node.kind = Type::Kind::Never;
        return true;
      case '<':
        // The part in angle brackets is checked but its segments are not kept: `<T as
        // Trait>::Item` stores the single segment `Item`, and `has_qself` tells it from a plain
        // path `Item`.
        if (!parse_qualified_self(p)) return false;
        node.has_qself = true;
        if (!p.peek_path_separator()) return p.fail_here("expected `::`");
        node.kind = Type::Kind::Path;
        return parse_path_tail(p, keep ? &node.segments : nullptr);
      case ':':
        if (p.peek_path_separator()) return parse_path_type(p, plus, node, keep);
        break;
      case '\'':
      case '?':
      case '~':
        return parse_bounds_type(p, plus, node, Type::Kind::TraitObject);
      default:
        break;
    }
    return p.fail_here("expected type");
  }
  const Ident* ident = tree->ident();
  if (ident == nullptr) return p.fail_here("expected type");
  const String& word = ident->text();
  if (word == "_") {
    p.bump();
    node.kind = Type::Kind::Infer;
    return true;
  }
  if (begins_bare_fn(p)) return parse_bare_fn(p, node);
  if (word == "unsafe" && p.peek_punct('<', 1)) {
    // An unsafe binder, `unsafe<'a> &'a T`.
    p.bump();
    if (!parse_generic_params(p)) return false;
    node.kind = Type::Kind::Verbatim;
    return parse_type(p, plus);
  }
  // The binder is read before the choice is made, because `for<'a> fn(&'a T)` and `for<'a>
  // Trait<'a>` differ only after it.
  if (word == "for" && p.peek_punct('<', 1)) {
    p.bump();
    if (!parse_generic_params(p)) return false;
    if (begins_bare_fn(p)) return parse_bare_fn(p, node);
    // `for<'a> Trait<'a>`: a bound standing for a type.
    node.kind = Type::Kind::TraitObject;
    if (!parse_bound(p, true)) return false;
    return parse_bare_trait_sum(p, plus, node);
  }
  // `dyn` can also be an ordinary path segment, so `dyn::Name` falls through to the path rule.
  if (word == "dyn" && !p.peek_path_separator(1)) {
    p.bump();
    if (p.peek_punct('*')) p.bump();
    return parse_bounds_type(p, plus, node, Type::Kind::TraitObject);
  }
  if (word == "impl") {
    p.bump();
    return parse_bounds_type(p, plus, node, Type::Kind::ImplTrait);
  }
  // The brace after the word tells this from a path that merely starts with `union`. The body is
  // passed over as one tree, its fields unread.
  if ((word == "struct" || word == "union") && p.peek_group(Delimiter::Brace, 1)) {
    // An unnamed struct or union as a field's type.
    p.bump(2);
    node.kind = Type::Kind::Verbatim;
    return true;
  }
  return parse_path_type(p, plus, node, keep);
}

// Keywords that begin a type, never the name of an associated item.
bool begins_type_by_keyword(const Ident& ident) {
  for (const char* word : {"for", "dyn", "impl", "fn", "unsafe", "extern", "_"}) {
    if (ident == word) return true;
  }
  return false;
}

// Takes a nesting level of its own because `A<B<C<T>>>` can recurse through parse_path_segment and
// parse_angle_arguments without passing through parse_type.
bool parse_generic_argument(Parser& p) {
  Parser::Nesting nesting(p);
  if (!nesting) return false;
  if (p.peek_lifetime()) {
    p.bump(2);
    return true;
  }
  // Literals, blocks and negative literals must be caught here, since parse_type refuses all
  // three.
  if (p.peek_literal() || p.peek_group(Delimiter::Brace) ||
      (p.peek_punct('-') && p.peek_literal(1))) {
    return parse_const_argument(p);
  }
  const TokenTree* tree = p.peek();
  if (tree != nullptr && tree->ident() != nullptr && !begins_type_by_keyword(*tree->ident())) {
    bool associated = false;
    // An `=` or a single `:` right after the name settles it: `Item = T` and `Item: Copy` are
    // associated items, while `T::Out` has a double colon and is a type.
    if (p.peek_punct('=', 1) || peek_single_colon(p, 1)) {
      p.bump();
      associated = true;
    } else if (p.peek_punct('<', 1)) {
      // `Item<'a> = T` or a type `Vec<T>`: the segment decides nothing until what follows it.
      if (!parse_path_segment(p, nullptr)) return false;
      associated = p.peek_punct('=') || peek_single_colon(p, 0);
      if (!associated) {
        // The first segment is already consumed, so the type is finished from there instead of
        // being read again. The node is scratch space and is dropped.
        Type node;
        return finish_path_type(p, Plus::Allowed, node, nullptr);
      }
    }
    if (associated) {
      // The cursor is on `=` or `:` here, both for a bare name and for one with arguments. After
      // `=` comes a constant or a type, after `:` a list of bounds.
      if (p.peek_punct('=')) {
        p.bump();
        if (p.peek_literal() || p.peek_group(Delimiter::Brace) ||
            (p.peek_punct('-') && p.peek_literal(1))) {
          return parse_const_argument(p);
        }
        return parse_type(p, Plus::Allowed);
      }
      p.bump();
      return parse_bounds(p, Plus::Allowed);
    }
  }
  return parse_type(p, Plus::Allowed);
}

}  // namespace

// `out` is written only on success, so a failed parse leaves the caller's node as it was.
bool parse_type(Parser& p, Plus plus, Type* out) {
  Parser::Nesting nesting(p);
  if (!nesting) return false;
  const std::size_t start = p.pos();
  Type node{Type::Kind::Verbatim, TokenStream(), false, false, {}};
  if (!parse_type_node(p, plus, node, out != nullptr)) return false;
  if (out != nullptr) {
    // `start` was saved before any invisible group was entered, so a group the type covers
    // completely is collected as one tree.
    node.tokens = p.collect_since(start);
    *out = morv::move(node);
  }
  return true;
}

// `>` is tested at the top of the loop, which lets `<>` give 0 and `<A, B,>` give 2. In
// `Vec<Vec<T>>` the closing `>>` is two trees: the inner list takes the first, the outer list the
// second.
bool parse_angle_arguments(Parser& p, std::size_t* count) {
  if (!p.peek_punct('<')) return p.fail_here("expected `<`");
  p.bump();
  std::size_t n = 0;
  for (;;) {
    if (p.peek_punct('>')) {
      p.bump();
      break;
    }
    if (!parse_generic_argument(p)) return false;
    ++n;
    if (p.peek_punct(',')) {
      p.bump();
      continue;
    }
    if (!p.peek_punct('>')) return p.fail_here("expected `,` or `>`");
  }
  if (count != nullptr) *count = n;
  return true;
}

// A leading `::` is accepted but not reported; parse_path_type handles its own in order to record
// it.
bool parse_type_path(Parser& p, Vec<PathSegment>* segments) {
  if (p.peek_path_separator()) p.bump(2);
  if (!parse_path_segment(p, segments)) return false;
  return parse_path_tail(p, segments);
}

// Stops after the `>`; the `::` that follows is for the caller to check. The `as` part is
// optional, as in `<T>::Item`.
bool parse_qualified_self(Parser& p) {
  if (!p.peek_punct('<')) return p.fail_here("expected `<`");
  p.bump();
  if (!parse_type(p, Plus::Allowed)) return false;
  if (p.peek_ident("as")) {
    p.bump();
    if (!parse_type_path(p)) return false;
  }
  if (!p.peek_punct('>')) return p.fail_here("expected `>`");
  p.bump();
  return true;
}

// A block or literal is one tree and `-1` is two. Anything else is read as a type, which is how a
// named constant such as `N` gets through, as a path.
bool parse_const_argument(Parser& p) {
  if (p.peek_group(Delimiter::Brace) || p.peek_literal()) {
    p.bump();
    return true;
  }
  if (p.peek_punct('-') && p.peek_literal(1)) {
    p.bump(2);
    return true;
  }
  return parse_type(p, Plus::Forbidden);
}

}  // namespace morv::syntax
