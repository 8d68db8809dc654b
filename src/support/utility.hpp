#pragma once

// The few type utilities the core needs, written out so that no translation unit parses the
// standard library's templates for them: the core compiles inside every user's build.

#include <cstddef>

namespace morv {

template <class T> struct RemoveReference { using Type = T; };
template <class T> struct RemoveReference<T&> { using Type = T; };
template <class T> struct RemoveReference<T&&> { using Type = T; };

template <class T>
constexpr typename RemoveReference<T>::Type&& move(T&& value) noexcept {
  return static_cast<typename RemoveReference<T>::Type&&>(value);
}

template <class T>
constexpr T&& forward(typename RemoveReference<T>::Type& value) noexcept {
  return static_cast<T&&>(value);
}
template <class T>
constexpr T&& forward(typename RemoveReference<T>::Type&& value) noexcept {
  return static_cast<T&&>(value);
}

template <class T>
void swap(T& a, T& b) noexcept {
  T kept(morv::move(a));
  a = morv::move(b);
  b = morv::move(kept);
}

template <class T, class U>
T exchange(T& target, U&& value) {
  T old(morv::move(target));
  target = morv::forward<U>(value);
  return old;
}

template <class T>
T&& declval() noexcept;

template <class A, class B> struct IsSame { static constexpr bool value = false; };
template <class A> struct IsSame<A, A> { static constexpr bool value = true; };

template <bool Condition, class T = void> struct EnableIf {};
template <class T> struct EnableIf<true, T> { using Type = T; };

}  // namespace morv
