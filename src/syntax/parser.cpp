/*
 * Moves a cursor over the flattened token entries and reports what comes next. Lookahead and
 * consumption share the same index steps: `enter` finds the next visible tree, `after` steps over
 * one, and both respect `limit_`. Entering a group narrows `limit_` to that group's end entry and
 * leaving restores it, so the two calls must be paired.
 */
#include "syntax/parser.hpp"

#include "support/text.hpp"
#include "syntax/parse.hpp"

namespace morv::syntax {

using Kind = BufferEntry::Kind;

std::size_t Parser::skip_group_ends(std::size_t pos) const {
  // Inside the group being read, every end entry the cursor can land on closes an invisible
  // group: other groups are stepped over whole.
  while (pos < limit_ && (*buffer_)[pos].kind == Kind::End) ++pos;
  return pos;
}

// Loops because invisible groups can be nested or empty: with an empty one at entries 0 and 1 and
// a token at 2, `enter(0)` gives 2.
std::size_t Parser::enter(std::size_t pos) const {
  for (;;) {
    pos = skip_group_ends(pos);
    if (pos >= limit_) return limit_;
    const BufferEntry& entry = (*buffer_)[pos];
    if (entry.kind == Kind::Begin && entry.is_none_group()) {
      ++pos;
      continue;
    }
    return pos;
  }
}

// Closing ends are skipped at once so that a saved range covers an invisible group whole: with its
// begin at 0, a token at 1 and its end at 2, the index after the token is 3.
std::size_t Parser::after(std::size_t i) const {
  const BufferEntry& entry = (*buffer_)[i];
  return skip_group_ends(entry.kind == Kind::Begin ? entry.partner + 1 : i + 1);
}

const TokenTree* Parser::peek(std::size_t n) const {
  std::size_t i = enter(pos_);
  for (; n > 0 && i < limit_; --n) i = enter(after(i));
  return tree_at(i);
}

const TokenTree* Parser::peek_raw() const { return tree_at(skip_group_ends(pos_)); }

bool Parser::peek_punct(char ch, std::size_t n) const {
  const TokenTree* tree = peek(n);
  return tree != nullptr && tree->is_punct(ch);
}

bool Parser::peek_ident(Str text, std::size_t n) const {
  const TokenTree* tree = peek(n);
  return tree != nullptr && tree->is_ident(text);
}

bool Parser::peek_group(Delimiter delimiter, std::size_t n) const {
  const TokenTree* tree = peek(n);
  return tree != nullptr && tree->is_group(delimiter);
}

bool Parser::peek_path_separator(std::size_t n) const {
  const TokenTree* first = peek(n);
  return first != nullptr && first->is_punct(':') &&
         first->punct()->spacing() == tokens::Spacing::Joint && peek_punct(':', n + 1);
}

bool Parser::peek_lifetime(std::size_t n) const {
  const TokenTree* second = peek(n + 1);
  return peek_punct('\'', n) && second != nullptr && second->ident() != nullptr;
}

bool Parser::peek_literal(std::size_t n) const {
  const TokenTree* tree = peek(n);
  return tree != nullptr && tree->literal() != nullptr;
}

void Parser::bump() {
  const std::size_t i = enter(pos_);
  if (i < limit_) pos_ = after(i);
}

void Parser::bump_raw() {
  const std::size_t i = skip_group_ends(pos_);
  if (i < limit_) pos_ = after(i);
}

Parser::Scope Parser::enter_group() {
  const std::size_t i = enter(pos_);
  Scope scope{i, limit_};
  if (i < limit_ && (*buffer_)[i].kind == Kind::Begin) {
    // Taken before `limit_` shrinks, since `after` skips invisible ends only below the current
    // limit. For a group at entries 4 to 9 the cursor goes to 5 and the limit to 9, while `resume`
    // is 10 or later.
    scope.resume = after(i);
    pos_ = i + 1;
    limit_ = (*buffer_)[i].partner;
  }
  return scope;
}

bool Parser::leave_group(const Scope& scope) {
  if (failed()) return false;
  // Checked against the inner limit, so it must come before the restore.
  if (!at_end()) return fail_here("unexpected token");
  pos_ = scope.resume;
  limit_ = scope.limit;
  return true;
}

bool Parser::fail(Str message, Span span) {
  if (!error_) error_ = ParseError{String(message), span};
  return false;
}

bool Parser::fail_here(Str message) {
  if (const TokenTree* tree = peek()) return fail(message, tree->span());
  // At the end of a group the error points at the group; at the end of input, at the call site.
  if (limit_ < buffer_->size()) return fail(message, (*buffer_)[limit_].tree->span());
  return fail(message, Span::call_site());
}

// The level is counted even when refused, because the destructor runs either way and takes it
// back.
Parser::Nesting::Nesting(Parser& parser) : parser_(parser), ok_(true) {
  if (++parser_.depth_ > max_nesting_depth) ok_ = parser_.fail_here("nesting too deep");
}

}  // namespace morv::syntax
