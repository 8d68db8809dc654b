/*
 * Gives the core a non-owning view, Str, and an owning, null-terminated String that does its
 * searching, comparing and slicing through that view. A String keeps up to 15 characters inside
 * the object and moves to a heap buffer beyond that; data_ points at whichever is in use. Each
 * change of buffer follows the same order: fill the new one, free the old one, then record the new
 * pointer and capacity. A Str taken from a String is valid only until that text is changed, moved
 * or destroyed.
 */
#pragma once

// Text: a view of characters (`Str`) and an owned text (`String`), what the core needs of
// std::string_view and std::string. For the tools and tests, which use the standard ones, both
// convert to any type made from a pointer and a length, and a `Str` views any text with data()
// and size().

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "support/vec.hpp"

namespace morv {

class Str;
class String;

// A text type other than these two, with data() and size(): std::string and std::string_view.
template <class Text, class = void>
struct IsOtherText {
  static constexpr bool value = false;
};
// Chosen only when data() gives something convertible to `const char*`; other types fall back to
// the primary template and its `false`.
template <class Text>
struct IsOtherText<Text, decltype(static_cast<void>(static_cast<const char*>(
                                     morv::declval<const Text&>().data())))> {
  // Str and String are left to the operators declared for them.
  static constexpr bool value = !IsSame<Text, Str>::value && !IsSame<Text, String>::value;
};

class Str {
 public:
  // The largest size serves both as "not found" from find and as "up to the end" in substr.
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

  constexpr Str() = default;
  // Measures up to the first null character, so the pointer must be non-null and the text
  // terminated. Text with embedded nulls needs the constructor that takes a size.
  constexpr Str(const char* text) : data_(text), size_(__builtin_strlen(text)) {}
  constexpr Str(const char* data, std::size_t size) : data_(data), size_(size) {}
  // Any other text that has data() and size(), std::string and std::string_view among them.
  template <class Text, class = decltype(static_cast<const char*>(morv::declval<const Text&>().data())),
            class = decltype(static_cast<std::size_t>(morv::declval<const Text&>().size()))>
  constexpr Str(const Text& text) : data_(text.data()), size_(text.size()) {}

  // String is excluded so that turning a view into an owned text goes through String's explicit
  // constructor.
  template <class Text, class = typename EnableIf<!IsSame<Text, String>::value>::Type,
            class = decltype(Text(static_cast<const char*>(nullptr), std::size_t{}))>
  operator Text() const {
    return Text(data_, size_);
  }

  constexpr const char* data() const { return data_; }
  constexpr std::size_t size() const { return size_; }
  constexpr bool empty() const { return size_ == 0; }
  constexpr const char* begin() const { return data_; }
  constexpr const char* end() const { return data_ + size_; }
  constexpr char operator[](std::size_t i) const { return data_[i]; }
  // Indexing is unchecked; front and back need a text that is not empty.
  constexpr char front() const { return data_[0]; }
  constexpr char back() const { return data_[size_ - 1]; }

  // Out-of-range requests are clamped: on a text of 6 characters, substr(4, 10) gives the last 2
  // and substr(9) gives an empty view at the end. Comparing `count` with the rest, instead of
  // adding it to `position`, keeps npos from overflowing.
  constexpr Str substr(std::size_t position, std::size_t count = npos) const {
    if (position > size_) position = size_;
    std::size_t rest = size_ - position;
    return Str(data_ + position, count < rest ? count : rest);
  }
  constexpr bool starts_with(Str prefix) const {
    // The length test comes first, so the shortened view never reaches past the end.
    return prefix.size_ <= size_ && Str(data_, prefix.size_) == prefix;
  }
  constexpr bool starts_with(char c) const { return size_ > 0 && data_[0] == c; }
  constexpr bool ends_with(Str suffix) const {
    return suffix.size_ <= size_ && Str(data_ + size_ - suffix.size_, suffix.size_) == suffix;
  }
  constexpr std::size_t find(char c, std::size_t from = 0) const {
    for (std::size_t i = from; i < size_; ++i) {
      if (data_[i] == c) return i;
    }
    return npos;
  }
  constexpr std::size_t find(Str needle, std::size_t from = 0) const {
    // Testing `i <= size_` first keeps the subtraction from wrapping when `from` lies past the
    // end. With 5 characters and a needle of 2, the last start tried is 3. An empty needle matches
    // at `from` itself, the end included.
    for (std::size_t i = from; i <= size_ && size_ - i >= needle.size_; ++i) {
      if (Str(data_ + i, needle.size_) == needle) return i;
    }
    return npos;
  }

  friend constexpr bool operator==(Str a, Str b) {
    if (a.size_ != b.size_) return false;
    for (std::size_t i = 0; i < a.size_; ++i) {
      if (a.data_[i] != b.data_[i]) return false;
    }
    return true;
  }
  friend constexpr bool operator!=(Str a, Str b) { return !(a == b); }
  // Against another kind of text, such as std::string_view: exact, so never ambiguous.
  template <class Text, class = typename EnableIf<IsOtherText<Text>::value>::Type>
  friend constexpr bool operator==(Str a, const Text& b) {
    return a == Str(b.data(), b.size());
  }
  friend constexpr bool operator<(Str a, Str b) {
    // The common length decides first; if it is equal, the shorter text sorts first, so "ab" <
    // "abc". Bytes compare as unsigned, which keeps the order the same whether or not plain char
    // is signed.
    std::size_t n = a.size_ < b.size_ ? a.size_ : b.size_;
    for (std::size_t i = 0; i < n; ++i) {
      if (a.data_[i] != b.data_[i]) {
        return static_cast<unsigned char>(a.data_[i]) < static_cast<unsigned char>(b.data_[i]);
      }
    }
    return a.size_ < b.size_;
  }

 private:
  const char* data_ = nullptr;
  std::size_t size_ = 0;
};

// An owned text. Short texts, as most names are, live inside the object.
class String {
 public:
  // Even an empty text carries its terminator, which c_str() relies on.
  String() { local_[0] = '\0'; }
  String(const char* text) : String(Str(text)) {}
  String(const char* data, std::size_t size) { assign(data, size); }
  explicit String(Str text) { assign(text.data(), text.size()); }
  // Any other owned text that has data() and size(), std::string among them.
  template <class Text, class = typename EnableIf<!IsSame<Text, Str>::value>::Type,
            class = decltype(static_cast<const char*>(morv::declval<const Text&>().data())),
            class = decltype(static_cast<std::size_t>(morv::declval<const Text&>().size()))>
  explicit String(const Text& text) {
    assign(text.data(), text.size());
  }
  String(const String& other) { assign(other.data_, other.size_); }
  String(String&& other) noexcept { take(other); }
  String& operator=(const String& other) {
    if (this != &other) {
      // The copy is made before anything is released, so a failed allocation leaves this text as
      // it was.
      String copy(other);
      release();
      take(copy);
    }
    return *this;
  }
  String& operator=(String&& other) noexcept {
    if (this != &other) {
      release();
      take(other);
    }
    return *this;
  }
  String& operator=(Str text) {
    // `text` may be a view of this very string, so it is copied before the buffer goes.
    String copy(text);
    release();
    take(copy);
    return *this;
  }
  ~String() { release(); }

  template <class Text, class = typename EnableIf<!IsSame<Text, Str>::value>::Type,
            class = decltype(Text(static_cast<const char*>(nullptr), std::size_t{}))>
  operator Text() const {
    return Text(data_, size_);
  }

  const char* data() const { return data_; }
  char* data() { return data_; }
  // Null-terminated.
  const char* c_str() const { return data_; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const char* begin() const { return data_; }
  const char* end() const { return data_ + size_; }
  char operator[](std::size_t i) const { return data_[i]; }
  char& operator[](std::size_t i) { return data_[i]; }
  char back() const { return data_[size_ - 1]; }
  Str view() const { return Str(data_, size_); }
  Str substr(std::size_t position, std::size_t count = Str::npos) const {
    return view().substr(position, count);
  }
  bool starts_with(Str prefix) const { return view().starts_with(prefix); }
  bool ends_with(Str suffix) const { return view().ends_with(suffix); }
  std::size_t find(char c, std::size_t from = 0) const { return view().find(c, from); }
  std::size_t find(Str needle, std::size_t from = 0) const { return view().find(needle, from); }

  // Allocates exactly `n` characters plus the terminator; the doubling is done by callers through
  // grown(). It never shrinks the buffer.
  void reserve(std::size_t n) {
    if (n <= capacity()) return;
    char* fresh = allocate(n);
    std::memcpy(fresh, data_, size_ + 1);
    release_keep_size();
    data_ = fresh;
    // Written after the copy, because it shares its storage with local_, where the old text may
    // have been.
    heap_capacity_ = n;
  }
  void push_back(char c) {
    // A full local text of 15 grows to 30, then 60, so repeated pushes copy the text only rarely.
    if (size_ == capacity()) reserve(grown(size_ + 1));
    data_[size_++] = c;
    data_[size_] = '\0';
  }
  // The text must not be empty, or the size would wrap around.
  void pop_back() { data_[--size_] = '\0'; }
  // A heap buffer is kept for reuse.
  void clear() {
    size_ = 0;
    data_[0] = '\0';
  }
  String& append(const char* data, std::size_t count) {
    if (count == 0) return *this;
    // Subtracting from the capacity, which is at least size_, avoids the overflow that adding
    // `count` could cause.
    if (capacity() - size_ < count) {
      // `data` may lie in this text: it stays valid until the old buffer is freed.
      const std::size_t capacity = grown(size_ + count);
      char* fresh = allocate(capacity);
      std::memcpy(fresh, data_, size_);
      std::memcpy(fresh + size_, data, count);
      release_keep_size();
      data_ = fresh;
      heap_capacity_ = capacity;
    } else {
      std::memmove(data_ + size_, data, count);
    }
    size_ += count;
    data_[size_] = '\0';
    return *this;
  }
  String& append(Str text) { return append(text.data(), text.size()); }
  String& operator+=(Str text) { return append(text); }
  String& operator+=(char c) {
    push_back(c);
    return *this;
  }

  // A chain `a + b + c` appends to the text the first `+` made.
  template <class Text, class = typename EnableIf<IsSame<Text, String>::value>::Type>
  friend String operator+(Text&& a, Str b) {
    // Text is deduced as plain String only for a non-const temporary or moved text; for a named
    // one it is `String&` and this overload drops out. A named operand is therefore not modified
    // but goes to the Str overload, which builds a new text.
    a.append(b);
    return morv::move(a);
  }
  template <class Text, class = typename EnableIf<IsSame<Text, String>::value>::Type>
  friend String operator+(Text&& a, char c) {
    a.push_back(c);
    return morv::move(a);
  }
  friend bool operator==(const String& a, const String& b) { return a.view() == b.view(); }
  friend bool operator==(const String& a, Str b) { return a.view() == b; }
  friend bool operator==(const String& a, const char* b) { return a.view() == Str(b); }
  friend bool operator!=(const String& a, const String& b) { return a.view() != b.view(); }
  friend bool operator!=(const String& a, Str b) { return a.view() != b; }
  friend bool operator!=(const String& a, const char* b) { return a.view() != Str(b); }
  friend bool operator<(const String& a, const String& b) { return a.view() < b.view(); }
  template <class Text, class = typename EnableIf<IsOtherText<Text>::value>::Type>
  friend bool operator==(const String& a, const Text& b) {
    return a.view() == Str(b.data(), b.size());
  }

 private:
  // Together with the terminator this fills the 16 characters of local_.
  static constexpr std::size_t kLocal = 15;

  static char* allocate(std::size_t capacity) {
    // Capacities exclude the terminator, which is added below. The limit of half the size range
    // also lets grown() double a capacity without overflow.
    if (capacity >= static_cast<std::size_t>(-1) / 2) throw std::bad_alloc();
    return static_cast<char*>(::operator new(capacity + 1));
  }
  // Where data_ points is the only record of which union member is in use, so the pointer must be
  // redirected whenever the object's text changes place.
  bool is_local() const { return data_ == local_; }
  std::size_t capacity() const { return is_local() ? kLocal : heap_capacity_; }
  // Doubles unless that is too little: from 15, a need of 16 gives 30 and a need of 35 gives 35.
  std::size_t grown(std::size_t needed) const {
    std::size_t doubled = 2 * capacity();
    return doubled < needed ? needed : doubled;
  }
  // For constructors only: it expects data_ to be local_ and frees nothing. With size 0 the source
  // is not read, so it may be null.
  void assign(const char* data, std::size_t size) {
    if (size > kLocal) {
      data_ = allocate(size);
      heap_capacity_ = size;
    }
    if (size > 0) std::memcpy(data_, data, size);
    size_ = size;
    data_[size_] = '\0';
  }
  // Takes `other`'s text, leaving it empty.
  void take(String& other) noexcept {
    // This object must own no heap buffer at this point, since data_ is overwritten without a
    // free.
    size_ = other.size_;
    if (other.is_local()) {
      data_ = local_;
      // A local text has to be copied, because a pointer to it would still refer to the other
      // object.
      std::memcpy(local_, other.local_, kLocal + 1);
    } else {
      data_ = other.data_;
      heap_capacity_ = other.heap_capacity_;
      // Ownership has passed on, so the other object goes back to its local storage and will not
      // free the buffer. Its local_ is written only after heap_capacity_ has been read from the
      // same bytes.
      other.data_ = other.local_;
    }
    other.size_ = 0;
    other.local_[0] = '\0';
  }
  // Leaves size_ alone for callers that have already copied the text to a new buffer. They must
  // set data_ right afterwards, as local_ holds no valid text here.
  void release_keep_size() noexcept {
    if (!is_local()) ::operator delete(data_);
    data_ = local_;
  }
  void release() noexcept {
    release_keep_size();
    size_ = 0;
    local_[0] = '\0';
  }

  char* data_ = local_;
  std::size_t size_ = 0;
  // heap_capacity_ has meaning only while data_ points to the heap, local_ only while it points
  // here.
  union {
    std::size_t heap_capacity_;
    char local_[kLocal + 1];
  };
};

inline String operator+(Str a, Str b) {
  String out;
  // One reservation covers both parts, so neither append reallocates.
  out.reserve(a.size() + b.size());
  out.append(a);
  out.append(b);
  return out;
}

inline String operator+(char c, Str b) {
  String out;
  out.reserve(1 + b.size());
  out.push_back(c);
  out.append(b);
  return out;
}

inline String operator+(Str a, char c) {
  String out;
  out.reserve(a.size() + 1);
  out.append(a);
  out.push_back(c);
  return out;
}

// The decimal digits of `value`.
String decimal(std::uint64_t value);

}  // namespace morv
