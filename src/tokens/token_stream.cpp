#include "tokens/token_stream.hpp"

// What every stream and tree does, compiled once here rather than inline in every file of the
// core that makes tokens.

namespace morv::tokens {

TokenTree::TokenTree(const TokenTree& other) : kind_(other.kind_) { copy_from(other); }

TokenTree::TokenTree(TokenTree&& other) noexcept : kind_(other.kind_) { move_from(other); }

TokenTree& TokenTree::operator=(const TokenTree& other) {
  if (this != &other) {
    TokenTree copy(other);
    destroy();
    kind_ = copy.kind_;
    move_from(copy);
  }
  return *this;
}

TokenTree& TokenTree::operator=(TokenTree&& other) noexcept {
  if (this != &other) {
    destroy();
    kind_ = other.kind_;
    move_from(other);
  }
  return *this;
}

void TokenTree::copy_from(const TokenTree& other) {
  switch (kind_) {
    case TokenKind::Group: ::new (&group_) Group(other.group_); return;
    case TokenKind::Ident: ::new (&ident_) Ident(other.ident_); return;
    case TokenKind::Punct: ::new (&punct_) Punct(other.punct_); return;
    case TokenKind::Literal: ::new (&literal_) Literal(other.literal_); return;
  }
}

void TokenTree::move_from(TokenTree& other) noexcept {
  switch (kind_) {
    case TokenKind::Group: ::new (&group_) Group(morv::move(other.group_)); return;
    case TokenKind::Ident: ::new (&ident_) Ident(morv::move(other.ident_)); return;
    case TokenKind::Punct: ::new (&punct_) Punct(other.punct_); return;
    case TokenKind::Literal: ::new (&literal_) Literal(morv::move(other.literal_)); return;
  }
}

void TokenTree::destroy_token() noexcept {
  switch (kind_) {
    case TokenKind::Group: group_.~Group(); return;
    case TokenKind::Ident: ident_.~Ident(); return;
    case TokenKind::Punct: return;
    case TokenKind::Literal: literal_.~Literal(); return;
  }
}

SharedStream::SharedStream(TokenStream stream) : node_(new Node{morv::move(stream)}) {}

void SharedStream::reset() noexcept {
  // The last holder must see every other holder's use of the stream done before it frees it.
  if (node_ != nullptr && __atomic_fetch_sub(&node_->count, 1, __ATOMIC_ACQ_REL) == 1) delete node_;
  node_ = nullptr;
}

TokenStream::TokenStream(const TokenStream& other) : trees_(other.trees_) {}

TokenStream& TokenStream::operator=(const TokenStream& other) {
  if (this != &other) {
    TokenStream copy(other);
    trees_.swap(copy.trees_);
  }
  return *this;
}

TokenStream& TokenStream::operator=(TokenStream&& other) noexcept {
  if (this != &other) {
    // The old trees are released the way the destructor releases them.
    TokenStream old(morv::move(*this));
    trees_.swap(other.trees_);
  }
  return *this;
}

TokenStream::~TokenStream() {
  // Trees are released from the back. At an unshared group, this stream swaps its remaining
  // trees with the group's, and the group, emptied and still last among the remaining trees,
  // keeps the chain of streams to come back to: no memory beyond what the trees hold.
  SharedStream resume;
  for (;;) {
    while (!trees_.empty()) {
      Group* group = unshared_group(trees_.back());
      if (group == nullptr) {
        trees_.pop_back();
        continue;
      }
      SharedStream inner = morv::move(group->stream_);
      // The swap moves buffers, so `group` still points at the last of the remaining trees.
      trees_.swap(inner->trees_);
      group->stream_ = morv::move(resume);
      resume = morv::move(inner);
    }
    if (!resume) return;
    SharedStream outer = morv::move(resume);
    resume = morv::move(outer->trees_.back().group_.stream_);
    outer->trees_.pop_back();
    trees_.swap(outer->trees_);
  }
}

Group* TokenStream::unshared_group(TokenTree& tree) {
  if (tree.kind_ != TokenKind::Group) return nullptr;
  Group* group = &tree.group_;
  if (!group->stream_ || group->stream_.use_count() != 1 || group->stream_->trees_.empty()) {
    return nullptr;
  }
  return group;
}

void TokenStream::push(const TokenTree& tree) {
  // Most streams hold a few tokens: one allocation instead of a doubling from one.
  if (trees_.capacity() == 0) trees_.reserve(kFirstCapacity);
  trees_.push_back(tree);
}

void TokenStream::push(TokenTree&& tree) {
  if (trees_.capacity() == 0) trees_.reserve(kFirstCapacity);
  trees_.push_back(morv::move(tree));
}

void TokenStream::append(const TokenStream& other) { trees_.append(other.trees_); }

void TokenStream::append(TokenStream&& other) { trees_.append(morv::move(other.trees_)); }

void TokenStream::reserve(std::size_t n) { trees_.reserve(n); }

}  // namespace morv::tokens
