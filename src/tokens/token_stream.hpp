#pragma once

// The compiler's token model: what a derive receives and hands back.

#include <cstddef>
#include <cstdint>

#include "support/text.hpp"
#include "tokens/span.hpp"

namespace morv::tokens {

enum class Spacing : std::uint8_t { Alone, Joint };

enum class Delimiter : std::uint8_t { Parenthesis, Brace, Bracket, None };

// An identifier or keyword. A raw identifier keeps its `r#` in the text.
class Ident {
 public:
  Ident(String text, Span span) : text_(morv::move(text)), span_(span) {}

  const String& text() const { return text_; }
  Span span() const { return span_; }
  void set_span(Span span) { span_ = span; }
  bool is_raw() const { return text_.size() > 2 && text_[0] == 'r' && text_[1] == '#'; }
  // The text without `r#`.
  Str unraw() const {
    return is_raw() ? Str(text_).substr(2) : Str(text_);
  }
  bool operator==(Str word) const { return text_ == word; }

 private:
  String text_;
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
  static Literal from_text(String text, Span span) {
    return Literal(morv::move(text), span, nullptr);
  }
  // Defined with the printer, which owns the escaping rules.
  static Literal string(Str value, Span span);

  Literal(const Literal& other)
      : text_(other.text_), span_(other.span_),
        value_(other.value_ != nullptr ? new String(*other.value_) : nullptr) {}
  Literal(Literal&& other) noexcept
      : text_(morv::move(other.text_)), span_(other.span_),
        value_(morv::exchange(other.value_, nullptr)) {}
  Literal& operator=(const Literal& other) {
    if (this != &other) *this = Literal(other);
    return *this;
  }
  Literal& operator=(Literal&& other) noexcept {
    if (this != &other) {
      text_ = morv::move(other.text_);
      span_ = other.span_;
      delete value_;
      value_ = morv::exchange(other.value_, nullptr);
    }
    return *this;
  }
  ~Literal() { delete value_; }

  const String& text() const { return text_; }
  Span span() const { return span_; }
  void set_span(Span span) { span_ = span; }
  bool is_string_value() const { return value_ != nullptr; }
  // The value a string-valued literal was made from; empty for others.
  Str string_value() const { return value_ != nullptr ? Str(*value_) : Str(); }

 private:
  Literal(String text, Span span, String* value) : text_(morv::move(text)), span_(span), value_(value) {}

  String text_;
  Span span_;
  // Only string-valued literals, a few in every expansion, have a value: kept apart, so that
  // every token tree is the smaller for it.
  String* value_;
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
  SharedStream(SharedStream&& other) noexcept : node_(morv::exchange(other.node_, nullptr)) {}
  SharedStream& operator=(SharedStream other) noexcept {
    morv::swap(node_, other.node_);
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
  TokenTree(Group group) : kind_(TokenKind::Group) { ::new (&group_) Group(morv::move(group)); }
  TokenTree(Ident ident) : kind_(TokenKind::Ident) { ::new (&ident_) Ident(morv::move(ident)); }
  TokenTree(Punct punct) : kind_(TokenKind::Punct) { ::new (&punct_) Punct(punct); }
  TokenTree(Literal literal) : kind_(TokenKind::Literal) {
    ::new (&literal_) Literal(morv::move(literal));
  }
  TokenTree(const TokenTree& other);
  TokenTree(TokenTree&& other) noexcept;
  TokenTree& operator=(const TokenTree& other);
  TokenTree& operator=(TokenTree&& other) noexcept;
  ~TokenTree() { destroy(); }

  TokenKind kind() const { return kind_; }

  // Each gives null when the tree is of another kind.
  const Group* group() const { return kind_ == TokenKind::Group ? &group_ : nullptr; }
  const Ident* ident() const { return kind_ == TokenKind::Ident ? &ident_ : nullptr; }
  const Punct* punct() const { return kind_ == TokenKind::Punct ? &punct_ : nullptr; }
  const Literal* literal() const { return kind_ == TokenKind::Literal ? &literal_ : nullptr; }

  bool is_punct(char ch) const { return kind_ == TokenKind::Punct && punct_.ch() == ch; }
  bool is_ident(Str text) const { return kind_ == TokenKind::Ident && ident_.text() == text; }
  bool is_group(Delimiter delimiter) const {
    return kind_ == TokenKind::Group && group_.delimiter() == delimiter;
  }

  Span span() const {
    switch (kind_) {
      case TokenKind::Group: return group_.span();
      case TokenKind::Ident: return ident_.span();
      case TokenKind::Punct: return punct_.span();
      case TokenKind::Literal: break;
    }
    return literal_.span();
  }
  void set_span(Span span) {
    switch (kind_) {
      case TokenKind::Group: group_.set_span(span); return;
      case TokenKind::Ident: ident_.set_span(span); return;
      case TokenKind::Punct: punct_.set_span(span); return;
      case TokenKind::Literal: literal_.set_span(span); return;
    }
  }

 private:
  friend class TokenStream;

  // Makes this tree, of kind `kind_`, from `other`'s token; and the other way round.
  void copy_from(const TokenTree& other);
  void move_from(TokenTree& other) noexcept;
  void destroy() noexcept {
    if (kind_ != TokenKind::Punct) destroy_token();
  }
  void destroy_token() noexcept;

  TokenKind kind_;
  union {
    Group group_;
    Ident ident_;
    Punct punct_;
    Literal literal_;
  };
};

class TokenStream {
 public:
  using const_iterator = const TokenTree*;

  TokenStream() = default;
  TokenStream(const TokenStream& other);
  TokenStream(TokenStream&&) noexcept = default;
  TokenStream& operator=(const TokenStream& other);
  TokenStream& operator=(TokenStream&& other) noexcept;
  // Takes nested groups apart without recursion, so that deeply nested input cannot exhaust
  // the stack as it is released, and without allocating, since it may run while the
  // failure of an allocation unwinds.
  ~TokenStream();

  // Takes a TokenTree or any one token, made into a tree.
  void push(const TokenTree& tree);
  void push(TokenTree&& tree);
  void append(const TokenStream& other);
  void append(TokenStream&& other);
  void reserve(std::size_t n);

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

  Vec<TokenTree> trees_;
};

struct SharedStream::Node {
  TokenStream stream;
  long count = 1;
};

inline SharedStream::SharedStream(const SharedStream& other) noexcept : node_(other.node_) {
  if (node_ != nullptr) __atomic_fetch_add(&node_->count, 1, __ATOMIC_RELAXED);
}

inline long SharedStream::use_count() const noexcept {
  return node_ == nullptr ? 0 : __atomic_load_n(&node_->count, __ATOMIC_RELAXED);
}

inline TokenStream& SharedStream::operator*() const { return node_->stream; }

inline Group::Group(Delimiter delimiter, TokenStream stream, Span span)
    : delimiter_(delimiter), stream_(morv::move(stream)), span_(span) {}

}  // namespace morv::tokens
