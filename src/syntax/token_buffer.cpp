/*
 * Flattens nested token trees into a vector of entries and reads ranges of it back as trees.
 * `build` walks depth first, pushing a level at a group's begin entry and linking the two partners
 * when that level runs out. `collect` uses those links to jump over a whole group.
 */
#include "syntax/token_buffer.hpp"

#include "support/optional.hpp"
#include "support/text.hpp"
namespace morv::syntax {

using tokens::TokenStream;
using tokens::TokenTree;

Optional<TokenBuffer> TokenBuffer::build(const TokenStream& input, std::size_t max_depth,
                                              tokens::Span* too_deep) {
  // Walked with an explicit stack: the nesting depth is what is being checked.
  struct Level {
    const TokenStream* stream;
    std::size_t next;
    std::size_t begin;  // index of the Begin entry of the group being walked
  };
  TokenBuffer buffer;
  Vec<Level> stack;
  stack.push_back(Level{&input, 0, 0});
  constexpr std::size_t max_entries = UINT32_MAX;
  while (!stack.empty()) {
    Level& level = stack.back();
    if (level.next == level.stream->size()) {
      // Copied before the pop, which ends the life of `level`.
      const std::size_t begin = level.begin;
      const bool is_group = stack.size() > 1;
      stack.pop_back();
      if (is_group) {
        const std::size_t end = buffer.entries_.size();
        const TokenTree* tree = buffer.entries_[begin].tree;
        buffer.entries_[begin].partner = static_cast<std::uint32_t>(end);
        buffer.entries_.push_back(
            BufferEntry{BufferEntry::Kind::End, tree, static_cast<std::uint32_t>(begin)});
      }
      continue;
    }
    if (buffer.entries_.size() + 2 >= max_entries) return none;
    // Advanced now, because pushing a new level below can move the stack's storage and leave
    // `level` dangling.
    const TokenTree& tree = (*level.stream)[level.next++];
    if (const tokens::Group* group = tree.group()) {
      // The bottom level is the input itself, so the stack size is the depth of the group about to
      // open: with `max_depth` 2, a third nested group is refused.
      if (stack.size() > max_depth) {
        if (too_deep != nullptr) *too_deep = tree.span();
        return none;
      }
      const std::size_t begin = buffer.entries_.size();
      buffer.entries_.push_back(BufferEntry{BufferEntry::Kind::Begin, &tree, 0});
      stack.push_back(Level{&group->stream(), 0, begin});
    } else {
      buffer.entries_.push_back(BufferEntry{BufferEntry::Kind::Token, &tree, 0});
    }
  }
  return buffer;
}

// With a group at entries 0 to 3 holding tokens at 1 and 2, `collect(0, 4)` gives the group, while
// `collect(0, 2)` finds the partner out of range, steps inside and gives just the first token.
TokenStream TokenBuffer::collect(std::size_t begin, std::size_t end) const {
  TokenStream out;
  std::size_t i = begin;
  while (i < end) {
    const BufferEntry& entry = entries_[i];
    switch (entry.kind) {
      case BufferEntry::Kind::Token:
        out.push(*entry.tree);
        ++i;
        break;
      case BufferEntry::Kind::Begin:
        if (entry.partner < end) {
          out.push(*entry.tree);
          i = entry.partner + 1;
        } else {
          ++i;
        }
        break;
      case BufferEntry::Kind::End:
        ++i;
        break;
    }
  }
  return out;
}

}  // namespace morv::syntax
