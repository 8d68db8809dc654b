#pragma once

#include <cstdint>

namespace morv::tokens {

// An opaque handle on a source position. Index 0 is the call site of the expansion; any other
// index names an entry in the table of whoever made the stream (the bridge's span table, or
// the lexer's token order), which also tells whether the span has a real source position.
class Span {
 public:
  constexpr Span() = default;

  static constexpr Span call_site() { return Span(); }

  // A span of an input token. `line` and `column` (1-based) are known only to the lexer;
  // the bridge passes 0 for both.
  static constexpr Span at(std::uint32_t index, bool has_source_position, std::uint32_t line = 0,
                           std::uint32_t column = 0) {
    Span span;
    span.index_ = index;
    span.has_source_position_ = has_source_position;
    span.line_ = line;
    span.column_ = column;
    return span;
  }

  constexpr std::uint32_t index() const { return index_; }
  constexpr bool is_call_site() const { return index_ == 0; }
  // False for the call site and for spans covering the empty range at the very start of the
  // source, as tokens made by a macro without a position have.
  constexpr bool has_source_position() const { return has_source_position_; }
  constexpr std::uint32_t line() const { return line_; }
  constexpr std::uint32_t column() const { return column_; }

  friend constexpr bool operator==(const Span&, const Span&) = default;

 private:
  std::uint32_t index_ = 0;
  std::uint32_t line_ = 0;
  std::uint32_t column_ = 0;
  bool has_source_position_ = false;
};

}  // namespace morv::tokens
