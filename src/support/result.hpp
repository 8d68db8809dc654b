#pragma once

#include <new>

#include "support/utility.hpp"

namespace morv {

// A value or an error, for steps that report failures as values.
template <class T, class E>
class Result {
 public:
  Result(T value) : ok_(true) { ::new (static_cast<void*>(&value_)) T(morv::move(value)); }
  Result(E error) : ok_(false) { ::new (static_cast<void*>(&error_)) E(morv::move(error)); }
  Result(const Result& other) : ok_(other.ok_) {
    if (ok_) {
      ::new (static_cast<void*>(&value_)) T(other.value_);
    } else {
      ::new (static_cast<void*>(&error_)) E(other.error_);
    }
  }
  Result(Result&& other) noexcept : ok_(other.ok_) {
    if (ok_) {
      ::new (static_cast<void*>(&value_)) T(morv::move(other.value_));
    } else {
      ::new (static_cast<void*>(&error_)) E(morv::move(other.error_));
    }
  }
  Result& operator=(const Result&) = delete;
  ~Result() {
    if (ok_) {
      value_.~T();
    } else {
      error_.~E();
    }
  }

  bool ok() const { return ok_; }
  explicit operator bool() const { return ok_; }

  T& value() & { return value_; }
  const T& value() const& { return value_; }
  T&& value() && { return morv::move(value_); }

  E& error() & { return error_; }
  const E& error() const& { return error_; }
  E&& error() && { return morv::move(error_); }

 private:
  bool ok_;
  union {
    T value_;
    E error_;
  };
};

}  // namespace morv

// Evaluates `expr`, a Result; on an error returns it from the enclosing function, otherwise
// moves the value into `var`.
#define MORV_TRY_ASSIGN(var, expr)                   \
  auto var##_result_ = (expr);                       \
  if (!var##_result_.ok()) return morv::move(var##_result_).error(); \
  auto var = morv::move(var##_result_).value()
