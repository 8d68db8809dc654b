// Arbitrary bytes as the bridge's input buffer: the decoder and the C ABI must refuse every
// malformation with a message, and what decodes must encode back to a buffer that decodes alike.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "harness/checks.hpp"
#include "lib/c_abi.hpp"
#include "tokens/wire.hpp"

// The same bytes go through decode_input directly and through morv_expand, and the two outcomes
// must agree: token statuses only for a buffer that decodes, and for a malformed one an abort that
// carries the decoder's own message.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto decoded = morv::tokens::decode_input(std::span<const std::uint8_t>(data, size));
  if (decoded.ok()) {
    const std::vector<std::uint8_t> encoded = morv::tokens::encode_input(decoded.value());
    auto again = morv::tokens::decode_input(encoded);
    // The reference is `encoded`, not `data`, so the input itself need not be in the form the
    // encoder writes.
    if (!again.ok() || std::vector<std::uint8_t>(morv::tokens::encode_input(again.value())) != encoded) {
      morv::fuzz::fail("a decoded buffer does not encode back to itself");
    }
  } else if (decoded.error().message.empty()) {
    morv::fuzz::fail("a malformed buffer refused without a message");
  }

  std::uint8_t* output = nullptr;
  std::size_t length = 0;
  const std::int32_t status = morv_expand(data, size, &output, &length);
  // Both output pointers are non-null here, so a null buffer means that an allocation failed.
  if (output == nullptr) morv::fuzz::fail("the C ABI handed out no buffer");
  const std::string_view answer(reinterpret_cast<const char*>(output), length);
  if (status == morv_status_tokens || status == morv_status_needs_source_positions) {
    if (!decoded.ok()) morv::fuzz::fail("the C ABI expanded a malformed buffer");
  } else if (status != morv_status_abort || answer.empty()) {
    // An abort is also right for a buffer that decodes, since its tokens need not form a type
    // definition.
    morv::fuzz::fail("the C ABI answered with neither tokens nor an abort message");
  } else if (!decoded.ok() &&
             answer != "morv_derive: bad input from the bridge: " + decoded.error().message) {
    morv::fuzz::fail("a malformed buffer gave another message than the decoder's");
  }
  // `answer` views this buffer, so it must not be read after this call.
  morv_free(output, length);
  return 0;
}
