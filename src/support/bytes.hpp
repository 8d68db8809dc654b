#pragma once

#include <cstddef>
#include <cstdint>

#include "support/utility.hpp"

namespace morv {

// A view of bytes: what the core needs of std::span<const std::uint8_t>.
class ByteView {
 public:
  constexpr ByteView() = default;
  constexpr ByteView(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  // Any array of bytes that has data() and size(), std::vector and std::span among them.
  template <class Bytes,
            class = decltype(static_cast<const std::uint8_t*>(morv::declval<const Bytes&>().data())),
            class = decltype(static_cast<std::size_t>(morv::declval<const Bytes&>().size()))>
  constexpr ByteView(const Bytes& bytes) : data_(bytes.data()), size_(bytes.size()) {}

  constexpr const std::uint8_t* data() const { return data_; }
  constexpr std::size_t size() const { return size_; }
  constexpr bool empty() const { return size_ == 0; }
  constexpr std::uint8_t operator[](std::size_t i) const { return data_[i]; }

 private:
  const std::uint8_t* data_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace morv
