/*
 * Keeps the value inside the object itself, with has_ telling whether the storage holds a live T.
 * Constructors and assignments go through emplace and reset, so the destructor destroys a value
 * exactly when there is one. The accessors check nothing: they need has_value() to be true.
 */
#pragma once

// A value or none: what the core needs of std::optional.

#include <new>

#include "support/utility.hpp"

namespace morv {

// Without a default constructor, None cannot be made from `{}`, so `{}` does not select the None
// overloads.
struct None {
  explicit constexpr None(int) {}
};
inline constexpr None none{0};

template <class T>
class Optional {
 public:
  Optional() noexcept {}
  Optional(None) noexcept {}
  Optional(const T& value) { emplace(value); }
  Optional(T&& value) { emplace(morv::move(value)); }
  Optional(const Optional& other) {
    if (other.has_) emplace(other.value_);
  }
  // The source keeps its flag and still holds a moved-from T.
  Optional(Optional&& other) noexcept {
    if (other.has_) emplace(morv::move(other.value_));
  }
  Optional& operator=(const Optional& other) {
    if (this != &other) {
      reset();
      if (other.has_) emplace(other.value_);
    }
    return *this;
  }
  Optional& operator=(Optional&& other) noexcept {
    if (this != &other) {
      reset();
      if (other.has_) emplace(morv::move(other.value_));
    }
    return *this;
  }
  Optional& operator=(None) noexcept {
    reset();
    return *this;
  }
  ~Optional() { reset(); }

  bool has_value() const { return has_; }
  explicit operator bool() const { return has_; }
  T& operator*() { return value_; }
  const T& operator*() const { return value_; }
  T* operator->() { return &value_; }
  const T* operator->() const { return &value_; }
  T& value() { return value_; }
  const T& value() const { return value_; }

  template <class... Args>
  T& emplace(Args&&... args) {
    // The old value is destroyed before the new one is made, so the arguments must not refer to
    // it. The flag is set last: if T's constructor throws, the object stays empty.
    reset();
    ::new (static_cast<void*>(&value_)) T(morv::forward<Args>(args)...);
    has_ = true;
    return value_;
  }
  void reset() noexcept {
    if (has_) {
      value_.~T();
      has_ = false;
    }
  }

 private:
  // Inside a union, T is neither constructed nor destroyed automatically.
  union {
    T value_;
  };
  bool has_ = false;
};

}  // namespace morv
