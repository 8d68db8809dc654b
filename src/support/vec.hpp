/*
 * Stores elements in one heap buffer whose first size_ slots hold live objects and whose remaining
 * slots are raw memory. Adding elements constructs them in raw slots and counts them afterwards;
 * when room runs out, grown picks a capacity, allocate gets the memory and move_to shifts the
 * elements over. Trivial types take shortcuts through memcpy, memset or skipped destructors. Any
 * growth invalidates pointers, references and iterators into the array.
 */
#pragma once

// A growable array: what the core needs of std::vector, in a fraction of its compile time.

#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <new>

#include "support/utility.hpp"

namespace morv {

template <class T>
class Vec {
 public:
  Vec() = default;
  Vec(std::initializer_list<T> items) {
    reserve(items.size());
    for (const T& item : items) push_back(item);
  }
  // An empty source allocates nothing. Capacity follows grown(), not the source: a copy of 3
  // elements has room for 4, a copy of 10 has room for 10.
  Vec(const Vec& other) { append(other.data_, other.size_); }
  Vec(Vec&& other) noexcept
      : data_(morv::exchange(other.data_, nullptr)),
        size_(morv::exchange(other.size_, 0)),
        capacity_(morv::exchange(other.capacity_, 0)) {}
  Vec& operator=(const Vec& other) {
    if (this != &other) {
      // Copying into a temporary and swapping leaves this array unchanged if an element's copy
      // throws.
      Vec copy(other);
      swap(copy);
    }
    return *this;
  }
  Vec& operator=(Vec&& other) noexcept {
    if (this != &other) {
      release();
      data_ = morv::exchange(other.data_, nullptr);
      size_ = morv::exchange(other.size_, 0);
      capacity_ = morv::exchange(other.capacity_, 0);
    }
    return *this;
  }
  ~Vec() { release(); }

  // A standard container of the same elements, for the tools and tests that use those.
  template <class Container, class = typename Container::value_type,
            class = decltype(Container(morv::declval<const T*>(), morv::declval<const T*>()))>
  operator Container() const {
    return Container(begin(), end());
  }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  std::size_t capacity() const { return capacity_; }
  T* data() { return data_; }
  const T* data() const { return data_; }
  // Access is unchecked here; front, back and pop_back need an array that is not empty.
  T& operator[](std::size_t i) { return data_[i]; }
  const T& operator[](std::size_t i) const { return data_[i]; }
  T* begin() { return data_; }
  T* end() { return data_ + size_; }
  const T* begin() const { return data_; }
  const T* end() const { return data_ + size_; }
  T& front() { return data_[0]; }
  const T& front() const { return data_[0]; }
  T& back() { return data_[size_ - 1]; }
  const T& back() const { return data_[size_ - 1]; }

  // Allocates exactly `n` slots and never shrinks.
  void reserve(std::size_t n) {
    if (n > capacity_) move_to(allocate(n), n);
  }

  template <class... Args>
  T& emplace_back(Args&&... args) {
    // With room left nothing moves. The size is raised only after construction, so an element
    // whose constructor throws is not counted.
    if (size_ < capacity_) {
      T* slot = ::new (static_cast<void*>(data_ + size_)) T(morv::forward<Args>(args)...);
      ++size_;
      return *slot;
    }
    // The new element is made first: an argument may refer to an element of this array.
    const std::size_t capacity = grown(size_ + 1);
    Fresh fresh{allocate(capacity)};
    ::new (static_cast<void*>(fresh.data + size_)) T(morv::forward<Args>(args)...);
    // take() hands the buffer over, so `fresh` no longer frees it. move_to fills the slots below
    // size_, and the new element already sits at index size_, where the last step counts it.
    move_to(fresh.take(), capacity);
    return data_[size_++];
  }
  void push_back(const T& item) { emplace_back(item); }
  void push_back(T&& item) { emplace_back(morv::move(item)); }

  void pop_back() {
    --size_;
    data_[size_].~T();
  }
  void clear() {
    // Trivial elements need no destructor calls; others are destroyed from last to first. The
    // buffer is kept either way.
    if constexpr (__is_trivial(T)) {
      size_ = 0;
    } else {
      while (size_ > 0) pop_back();
    }
  }
  // Grows with value-initialised elements, or shrinks.
  void resize(std::size_t n) {
    if constexpr (__is_trivial(T)) {
      reserve(n);
      // Zeroed bytes stand in for value-initialisation, which is why this branch is limited to
      // trivial types.
      if (n > size_) std::memset(static_cast<void*>(data_ + size_), 0, (n - size_) * sizeof(T));
      size_ = n;
      return;
    }
    while (size_ > n) pop_back();
    reserve(n);
    while (size_ < n) {
      ::new (static_cast<void*>(data_ + size_)) T();
      // Counting each element as soon as it exists leaves the array consistent if a later
      // constructor throws.
      ++size_;
    }
  }

  // Copies `count` elements from `items`, which must not lie in this array.
  void append(const T* items, std::size_t count) {
    if (count == 0) return;
    if (capacity_ - size_ < count) reserve(grown(size_ + count));
    if constexpr (__is_trivially_copyable(T)) {
      std::memcpy(static_cast<void*>(data_ + size_), items, count * sizeof(T));
      size_ += count;
    } else {
      for (std::size_t i = 0; i < count; ++i) {
        ::new (static_cast<void*>(data_ + size_)) T(items[i]);
        ++size_;
      }
    }
  }
  void append(const Vec& other) {
    // Growing would free the elements being read, so a self-append works from a copy.
    if (&other == this) {
      Vec copy(other);
      append(copy.data_, copy.size_);
    } else {
      append(other.data_, other.size_);
    }
  }
  void append(Vec&& other) {
    // The other buffer is taken over whole only if this array is empty and has no larger buffer of
    // its own to lose; otherwise the elements are moved one by one.
    if (size_ == 0 && capacity_ <= other.capacity_) {
      *this = morv::move(other);
      return;
    }
    if (capacity_ - size_ < other.size_) reserve(grown(size_ + other.size_));
    for (T& item : other) {
      ::new (static_cast<void*>(data_ + size_)) T(morv::move(item));
      ++size_;
    }
    // Destroys the moved-from elements; the other array keeps its buffer.
    other.clear();
  }

  friend bool operator==(const Vec& a, const Vec& b) {
    if (a.size_ != b.size_) return false;
    for (std::size_t i = 0; i < a.size_; ++i) {
      if (!(a.data_[i] == b.data_[i])) return false;
    }
    return true;
  }
  friend bool operator!=(const Vec& a, const Vec& b) { return !(a == b); }

  void swap(Vec& other) noexcept {
    morv::swap(data_, other.data_);
    morv::swap(size_, other.size_);
    morv::swap(capacity_, other.capacity_);
  }

 private:
  // A buffer freed again unless taken: the making of an element may throw.
  struct Fresh {
    T* data;
    T* take() { return morv::exchange(data, nullptr); }
    // Frees memory only and destroys no element: it runs with a buffer only when constructing the
    // element failed.
    ~Fresh() {
      if (data != nullptr) ::operator delete(data);
    }
  };

  static T* allocate(std::size_t n) {
    // Keeps the byte count `n * sizeof(T)` from overflowing into a buffer that is too small.
    if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_alloc();
    return static_cast<T*>(::operator new(n * sizeof(T)));
  }
  // Capacities run 4, 8, 16 for single additions; a larger need wins, so 20 elements wanted at
  // capacity 4 give 20.
  std::size_t grown(std::size_t needed) const {
    std::size_t doubled = capacity_ < 4 ? 4 : 2 * capacity_;
    return doubled < needed ? needed : doubled;
  }
  // Moves the elements into `fresh` (room for `capacity`) and frees the old buffer. Moving
  // the core's types throws nothing.
  void move_to(T* fresh, std::size_t capacity) noexcept {
    if constexpr (__is_trivially_copyable(T)) {
      if (size_ > 0) std::memcpy(static_cast<void*>(fresh), data_, size_ * sizeof(T));
    } else {
      // Each source element is destroyed right after its move, so the old buffer holds only raw
      // memory when it is freed. size_ does not change.
      for (std::size_t i = 0; i < size_; ++i) {
        ::new (static_cast<void*>(fresh + i)) T(morv::move(data_[i]));
        data_[i].~T();
      }
    }
    if (data_ != nullptr) ::operator delete(data_);
    data_ = fresh;
    capacity_ = capacity;
  }
  // Elements are destroyed before their memory is freed, and the array is left empty and usable
  // again.
  void release() noexcept {
    clear();
    if (data_ != nullptr) ::operator delete(data_);
    data_ = nullptr;
    capacity_ = 0;
  }

  // size_ never exceeds capacity_, and data_ is null while capacity_ is 0.
  T* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

}  // namespace morv
