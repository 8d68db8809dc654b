/*
 * Reads an attribute's bracket contents as a word, a list or a name-value pair, and turns the
 * result back into tokens and spans. read_meta_item loads the contents into a TokenBuffer of its
 * own and parses the outermost item; a parenthesised list goes to parse_nested_items, which
 * recurses through parse_nested_item and parse_nested_meta. Failure carries no message out: the
 * helpers give false and read_meta_item gives none, so an attribute in another syntax is simply
 * not a meta item.
 */
#include "syntax/meta.hpp"

#include "support/optional.hpp"
#include "support/text.hpp"
#include "syntax/parse.hpp"
#include "syntax/parser.hpp"
#include "syntax/token_buffer.hpp"

namespace morv::syntax {

namespace {

// A literal as attributes read one: a literal token, or `true`/`false`.
Optional<Lit> take_lit(Parser& p) {
  const TokenTree* tree = p.peek();
  if (tree == nullptr) return none;
  if (const Literal* literal = tree->literal()) {
    Lit lit{classify_literal(*literal), *tree};
    p.bump();
    return lit;
  }
  if (tree->is_ident("true") || tree->is_ident("false")) {
    Lit lit{Lit::Kind::Bool, *tree};
    p.bump();
    return lit;
  }
  return none;
}

bool parse_nested_items(Parser& p, Vec<NestedItem>& out);

// What follows a meta item's name inside a list: nothing, a parenthesis group, or `=` and a
// literal.
bool parse_nested_meta(Parser& p, Ident name, Vec<NestedItem>& out) {
  MetaItem item{MetaItem::Form::Word, morv::move(name), none, {}, none, none};
  if (p.peek_group(Delimiter::Parenthesis)) {
    item.form = MetaItem::Form::List;
    item.parens = *p.peek()->group();
    Parser::Scope scope = p.enter_group();
    if (!parse_nested_items(p, item.nested) || !p.leave_group(scope)) return false;
  } else if (p.peek_punct('=')) {
    item.form = MetaItem::Form::NameValue;
    item.eq = *p.peek()->punct();
    p.bump();
    item.value = take_lit(p);
    // Only a literal may follow `=`: `doc = concat!(...)` fails here, because `concat` is neither
    // a literal token nor `true` or `false`.
    if (!item.value) return false;
  }
  out.push_back(NestedItem{morv::move(item)});
  return true;
}

bool parse_nested_item(Parser& p, Vec<NestedItem>& out) {
  const TokenTree* tree = p.peek();
  if (tree == nullptr) return false;
  const Ident* ident = tree->ident();
  // Before `=`, `true` and `false` are names: `true = 1` becomes a name-value pair, while a lone
  // `true` becomes a Bool literal.
  const bool bool_meta = ident != nullptr && (*ident == "true" || *ident == "false") &&
                         p.peek_punct('=', 1);
  if (!bool_meta) {
    if (Optional<Lit> lit = take_lit(p)) {
      out.push_back(NestedItem{morv::move(*lit)});
      return true;
    }
  }
  if (ident == nullptr) return false;
  Ident name = *ident;
  p.bump();
  return parse_nested_meta(p, morv::move(name), out);
}

bool parse_nested_items(Parser& p, Vec<NestedItem>& out) {
  Parser::Nesting nesting(p);
  if (!nesting) return false;
  while (!p.at_end()) {
    if (!parse_nested_item(p, out)) return false;
    if (p.at_end()) break;
    // This also refuses paths: in `a::b`, `a` has been stored as a word and the `:` is not a
    // comma.
    if (!p.peek_punct(',')) return false;
    p.bump();
  }
  return true;
}

}  // namespace

Optional<MetaItem> read_meta_item(const Attribute& attr) {
  Optional<TokenBuffer> buffer =
      TokenBuffer::build(attr.brackets.stream(), max_nesting_depth);
  if (!buffer) return none;
  Parser p(*buffer);
  const TokenTree* first = p.peek();
  if (first == nullptr || first->ident() == nullptr) return none;
  MetaItem item{MetaItem::Form::Word, *first->ident(), none, {}, none,
                none};
  p.bump();
  if (p.peek_path_separator()) return none;
  if (p.at_end()) return item;
  if (p.peek_group(Delimiter::Parenthesis)) {
    item.form = MetaItem::Form::List;
    item.parens = *p.peek()->group();
    Parser::Scope scope = p.enter_group();
    if (!parse_nested_items(p, item.nested) || !p.leave_group(scope)) return none;
  } else if (p.peek_punct('=')) {
    item.form = MetaItem::Form::NameValue;
    item.eq = *p.peek()->punct();
    p.bump();
    item.value = take_lit(p);
    if (!item.value) return none;
  } else {
    return none;
  }
  // Leftover tokens refuse the whole attribute, so `a = 1, b` gives none rather than a pair for
  // `a`.
  if (!p.at_end()) return none;
  return item;
}

TokenStream to_tokens(const MetaItem& item) {
  TokenStream out;
  out.push(item.name);
  if (item.form == MetaItem::Form::List && item.parens) {
    // The group is printed as written, commas included; `nested` is not consulted, so changing it
    // doesn't change the output.
    out.push(*item.parens);
  } else if (item.form == MetaItem::Form::NameValue && item.eq && item.value) {
    out.push(*item.eq);
    out.push(item.value->token);
  }
  return out;
}

TokenStream to_tokens(const NestedItem& item) {
  if (const MetaItem* meta = item.meta()) return to_tokens(*meta);
  // Relies on NestedItem holding exactly one of its two kinds, so `lit` can't be null here.
  return to_tokens(*item.lit());
}

TokenStream to_tokens(const Lit& lit) {
  TokenStream out;
  out.push(lit.token);
  return out;
}

// Takes the first token with a source position: if a name has none but its literal does, the
// literal's span is used. With no such token, it falls back to the call site.
Span node_span(const TokenStream& tokens) {
  for (const TokenTree& tree : tokens) {
    if (tree.span().has_source_position()) return tree.span();
  }
  return Span::call_site();
}

Span node_span(const MetaItem& item) { return node_span(to_tokens(item)); }
Span node_span(const NestedItem& item) { return node_span(to_tokens(item)); }
Span node_span(const Lit& lit) { return node_span(to_tokens(lit)); }

}  // namespace morv::syntax
