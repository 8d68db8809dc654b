#pragma once

// The compiler's token model: what a derive receives and hands back.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "tokens/span.hpp"

namespace morv::tokens {

enum class Spacing : std::uint8_t { Alone, Joint };

enum class Delimiter : std::uint8_t { Parenthesis, Brace, Bracket, None };

// An identifier or keyword. A raw identifier keeps its `r#` in the text.
class Ident {
 public:
  Ident(std::string text, Span span) : text_(std::move(text)), span_(span) {}

  const std::string& text() const { return text_; }
  Span span() const { return span_; }
  void set_span(Span span) { span_ = span; }
  bool is_raw() const { return text_.size() > 2 && text_[0] == 'r' && text_[1] == '#'; }
  // The text without `r#`.
  std::string_view unraw() const {
    return is_raw() ? std::string_view(text_).substr(2) : std::string_view(text_);
  }
  bool operator==(std::string_view word) const { return text_ == word; }

 private:
  std::string text_;
  Span span_;
};

// One punctuation character. `Joint` when the next character belongs to the same operator.
class Punct {
 public:
  Punct(char ch, Spacing spacing, Span span) : ch_(ch), spacing_(spacing), span_(span) {}

  char ch() const { return ch_; }
  Spacing spacing() const { return spacing_; }
  Span span() const { return span_; }
  void set_span(Span span) { span_ = span; }
  bool is(char ch) const { return ch_ == ch; }

 private:
  char ch_;
  Spacing spacing_;
  Span span_;
};

// A literal as written. A literal made from a string value (as `Literal::string` makes one)
// also keeps that value, so that the bridge can ask the compiler to make it and the compiler's
// own escaping applies; its text is the escaped source form.
class Literal {
 public:
  static Literal from_text(std::string text, Span span) {
    return Literal(std::move(text), span, false, std::string());
  }
  // Defined with the printer, which owns the escaping rules.
  static Literal string(std::string_view value, Span span);

  const std::string& text() const { return text_; }
  Span span() const { return span_; }
  void set_span(Span span) { span_ = span; }
  bool is_string_value() const { return is_string_value_; }
  // The value a string-valued literal was made from; empty for others.
  const std::string& string_value() const { return value_; }

 private:
  Literal(std::string text, Span span, bool is_string_value, std::string value)
      : text_(std::move(text)), span_(span), is_string_value_(is_string_value),
        value_(std::move(value)) {}

  std::string text_;
  Span span_;
  bool is_string_value_;
  std::string value_;
};

class TokenStream;

// A stream that groups and their copies hold together, released with its last holder: what
// std::shared_ptr would do, without <memory>, which every translation unit of the core would
// otherwise parse for this alone. The count is atomic: threads may copy groups of one input.
class SharedStream {
 public:
  SharedStream() = default;
  explicit SharedStream(TokenStream stream);
  SharedStream(const SharedStream& other) noexcept;
  SharedStream(SharedStream&& other) noexcept : node_(std::exchange(other.node_, nullptr)) {}
  SharedStream& operator=(SharedStream other) noexcept {
    std::swap(node_, other.node_);
    return *this;
  }
  ~SharedStream() { reset(); }

  void reset() noexcept;
  long use_count() const noexcept;
  explicit operator bool() const { return node_ != nullptr; }
  TokenStream& operator*() const;
  TokenStream* operator->() const { return &**this; }

 private:
  struct Node;
  Node* node_ = nullptr;
};

// A delimited group. One span stands for both delimiters.
class Group {
 public:
  Group(Delimiter delimiter, TokenStream stream, Span span);

  Delimiter delimiter() const { return delimiter_; }
  const TokenStream& stream() const { return *stream_; }
  Span span() const { return span_; }
  void set_span(Span span) { span_ = span; }

 private:
  friend class TokenStream;

  Delimiter delimiter_;
  // Shared and never changed once made, so that copying a group is cheap.
  SharedStream stream_;
  Span span_;
};

enum class TokenKind : std::uint8_t { Group, Ident, Punct, Literal };

class TokenTree {
 public:
  TokenTree(Group group) : tree_(std::move(group)) {}
  TokenTree(Ident ident) : tree_(std::move(ident)) {}
  TokenTree(Punct punct) : tree_(punct) {}
  TokenTree(Literal literal) : tree_(std::move(literal)) {}

  TokenKind kind() const { return static_cast<TokenKind>(tree_.index()); }

  // Each gives null when the tree is of another kind.
  const Group* group() const { return std::get_if<Group>(&tree_); }
  const Ident* ident() const { return std::get_if<Ident>(&tree_); }
  const Punct* punct() const { return std::get_if<Punct>(&tree_); }
  const Literal* literal() const { return std::get_if<Literal>(&tree_); }

  bool is_punct(char ch) const {
    const Punct* p = punct();
    return p != nullptr && p->ch() == ch;
  }
  bool is_ident(std::string_view text) const {
    const Ident* i = ident();
    return i != nullptr && i->text() == text;
  }
  bool is_group(Delimiter delimiter) const {
    const Group* g = group();
    return g != nullptr && g->delimiter() == delimiter;
  }

  Span span() const;
  void set_span(Span span);

 private:
  friend class TokenStream;

  // Order matches TokenKind.
  std::variant<Group, Ident, Punct, Literal> tree_;
};

class TokenStream {
 public:
  using const_iterator = std::vector<TokenTree>::const_iterator;

  TokenStream() = default;
  TokenStream(const TokenStream&) = default;
  TokenStream(TokenStream&&) noexcept = default;
  TokenStream& operator=(const TokenStream&) = default;
  TokenStream& operator=(TokenStream&&) noexcept = default;
  // Takes nested groups apart without recursion, so that deeply nested input cannot exhaust
  // the stack as it is released, and without allocating, since it may run while the
  // failure of an allocation unwinds.
  ~TokenStream();

  // Takes a TokenTree or any one token, made into a tree in place.
  template <class Token>
  void push(Token&& token) {
    // Most streams hold a few tokens: one allocation instead of a doubling from one.
    if (trees_.capacity() == 0) trees_.reserve(kFirstCapacity);
    trees_.emplace_back(std::forward<Token>(token));
  }
  void append(const TokenStream& other) {
    trees_.insert(trees_.end(), other.trees_.begin(), other.trees_.end());
  }
  void append(TokenStream&& other) {
    if (trees_.empty()) {
      trees_ = std::move(other.trees_);
    } else {
      trees_.insert(trees_.end(), std::make_move_iterator(other.trees_.begin()),
                    std::make_move_iterator(other.trees_.end()));
    }
  }
  void reserve(std::size_t n) { trees_.reserve(n); }

 private:
  // The group that `tree` is, when its stream is not empty and nobody else shares it.
  static Group* unshared_group(TokenTree& tree);

 public:

  bool empty() const { return trees_.empty(); }
  std::size_t size() const { return trees_.size(); }
  const TokenTree& operator[](std::size_t i) const { return trees_[i]; }
  const_iterator begin() const { return trees_.begin(); }
  const_iterator end() const { return trees_.end(); }
  const TokenTree& back() const { return trees_.back(); }

 private:
  static constexpr std::size_t kFirstCapacity = 8;

  std::vector<TokenTree> trees_;
};

struct SharedStream::Node {
  TokenStream stream;
  std::atomic<long> count{1};
};

inline SharedStream::SharedStream(TokenStream stream) : node_(new Node{std::move(stream)}) {}

inline SharedStream::SharedStream(const SharedStream& other) noexcept : node_(other.node_) {
  if (node_ != nullptr) node_->count.fetch_add(1, std::memory_order_relaxed);
}

inline void SharedStream::reset() noexcept {
  // The last holder must see every other holder's use of the stream done before it frees it.
  if (node_ != nullptr && node_->count.fetch_sub(1, std::memory_order_acq_rel) == 1) delete node_;
  node_ = nullptr;
}

inline long SharedStream::use_count() const noexcept {
  return node_ == nullptr ? 0 : node_->count.load(std::memory_order_relaxed);
}

inline TokenStream& SharedStream::operator*() const { return node_->stream; }

inline Group::Group(Delimiter delimiter, TokenStream stream, Span span)
    : delimiter_(delimiter), stream_(std::move(stream)), span_(span) {}

inline TokenStream::~TokenStream() {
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
      SharedStream inner = std::move(group->stream_);
      // The swap moves buffers, so `group` still points at the last of the remaining trees.
      std::swap(trees_, inner->trees_);
      group->stream_ = std::move(resume);
      resume = std::move(inner);
    }
    if (!resume) return;
    SharedStream outer = std::move(resume);
    resume = std::move(std::get<Group>(outer->trees_.back().tree_).stream_);
    outer->trees_.pop_back();
    std::swap(trees_, outer->trees_);
  }
}

inline Group* TokenStream::unshared_group(TokenTree& tree) {
  Group* group = std::get_if<Group>(&tree.tree_);
  if (group == nullptr || !group->stream_ || group->stream_.use_count() != 1 ||
      group->stream_->trees_.empty()) {
    return nullptr;
  }
  return group;
}

inline Span TokenTree::span() const {
  return std::visit([](const auto& tree) { return tree.span(); }, tree_);
}

inline void TokenTree::set_span(Span span) {
  std::visit([span](auto& tree) { tree.set_span(span); }, tree_);
}

}  // namespace morv::tokens
