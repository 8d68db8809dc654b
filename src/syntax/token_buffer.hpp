#pragma once

// The input flattened into one vector: a group is a begin entry, its contents and an end entry,
// and each delimiter entry knows the index of its partner. Cursors into it are plain indices, so
// saving a position, looking ahead and taking the tokens between two positions cost nothing, and
// invisible groups can be stepped into and out of without a stack.

#include <cstddef>
#include <cstdint>

#include "support/text.hpp"
#include "support/optional.hpp"
#include "tokens/token_stream.hpp"

namespace morv::syntax {

struct BufferEntry {
  enum class Kind : std::uint8_t { Token, Begin, End };
  Kind kind;
  // Token and Begin: the tree itself; End: the group it closes.
  const tokens::TokenTree* tree;
  // Begin: index of its End; End: index of its Begin.
  std::uint32_t partner;

  bool is_none_group() const {
    return kind != Kind::Token && tree->group()->delimiter() == tokens::Delimiter::None;
  }
};

class TokenBuffer {
 public:
  // Flattens `input`, which must outlive the buffer. Nothing when groups nest deeper than
  // `max_depth` (`too_deep`, when given, receives the span of the first group too deep) or the
  // input has more entries than an index can address.
  static Optional<TokenBuffer> build(const tokens::TokenStream& input, std::size_t max_depth,
                                          tokens::Span* too_deep = nullptr);

  std::size_t size() const { return entries_.size(); }
  const BufferEntry& operator[](std::size_t i) const { return entries_[i]; }

  // The token trees between two positions as written: a group lying wholly inside the range is
  // one tree; delimiters of a group that the range only partly covers are left out.
  tokens::TokenStream collect(std::size_t begin, std::size_t end) const;

 private:
  Vec<BufferEntry> entries_;
};

}  // namespace morv::syntax
