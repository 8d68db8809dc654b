#pragma once

// The state of one parse: a cursor over a token buffer, bounded by the group being read, the
// nesting depth, and the first error met. Grammar functions take a Parser, return false once an
// error is recorded, and leave the cursor after what they consumed.
//
// Invisible groups (Delimiter::None) are looked through by `peek` and `bump`: the cursor steps
// into one when its first token is asked for and steps out of it after its last token. Only
// `peek_raw`/`bump_raw` see such a group as one tree, for the places where the grammar treats
// it as a unit (a type or an expression in an invisible group).

#include <cstddef>

#include "support/text.hpp"
#include "support/optional.hpp"
#include "syntax/ast.hpp"
#include "syntax/token_buffer.hpp"

namespace morv::syntax {

class Parser {
 public:
  // Reads the whole buffer.
  explicit Parser(const TokenBuffer& buffer) : buffer_(&buffer), pos_(0), limit_(buffer.size()) {}

  std::size_t pos() const { return pos_; }
  void reset(std::size_t pos) { pos_ = pos; }

  // The next token tree, looking through invisible groups; null at the end of the group being
  // read. `n` counts further trees ahead.
  const TokenTree* peek(std::size_t n = 0) const;
  // The next tree, an invisible group counting as one tree; null at the end.
  const TokenTree* peek_raw() const;
  bool at_end() const { return peek() == nullptr; }

  bool peek_punct(char ch, std::size_t n = 0) const;
  bool peek_ident(Str text, std::size_t n = 0) const;
  bool peek_group(Delimiter delimiter, std::size_t n = 0) const;
  // `::`: a Joint `:` followed by `:`.
  bool peek_path_separator(std::size_t n = 0) const;
  // `'` followed by an identifier.
  bool peek_lifetime(std::size_t n = 0) const;
  bool peek_literal(std::size_t n = 0) const;

  // Consumes the tree `peek()` gives (a group whole).
  void bump();
  void bump(std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) bump();
  }
  // Consumes the tree `peek_raw()` gives.
  void bump_raw();

  // The trees read between a saved position and the cursor.
  TokenStream collect_since(std::size_t start) const { return buffer_->collect(start, pos_); }

  // Reads the inside of the group `peek()` gives: the cursor moves into it and the group's end
  // becomes the end of input until `leave_group`, which fails with "unexpected token" when
  // something inside was not consumed, and moves the cursor after the group.
  struct Scope {
    std::size_t resume;
    std::size_t limit;
  };
  Scope enter_group();
  bool leave_group(const Scope& scope);

  // Records the first error and gives false, so that `return p.fail(...)` unwinds a rule.
  bool fail(Str message, Span span);
  // Fails at the next token, or at the closing delimiter when there is none.
  bool fail_here(Str message);
  bool failed() const { return error_.has_value(); }
  const Optional<ParseError>& error() const { return error_; }

  // Held by the rules through which the grammar recurses (types, bounds, generic parameters,
  // expressions, meta lists), one level each, so that every cycle of recursion counts; past
  // `max_nesting_depth` levels it fails with "nesting too deep".
  class Nesting {
   public:
    explicit Nesting(Parser& parser);
    ~Nesting() { --parser_.depth_; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;
    explicit operator bool() const { return ok_; }

   private:
    Parser& parser_;
    bool ok_;
  };

 private:
  // The index of the next token entry or group begin at or after `pos`, stepping into and out
  // of invisible groups; `limit_` at the end.
  std::size_t enter(std::size_t pos) const;
  // `pos` moved past the ends of invisible groups that close there.
  std::size_t skip_group_ends(std::size_t pos) const;
  // The index after the tree that starts at entry `i`.
  std::size_t after(std::size_t i) const;
  const TokenTree* tree_at(std::size_t i) const { return i < limit_ ? (*buffer_)[i].tree : nullptr; }

  const TokenBuffer* buffer_;
  std::size_t pos_;
  std::size_t limit_;
  std::size_t depth_ = 0;
  Optional<ParseError> error_;
};

}  // namespace morv::syntax
