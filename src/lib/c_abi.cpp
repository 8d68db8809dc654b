/*
 * Runs one expansion behind a C interface: decode the input, expand it, encode the result into a
 * malloc'd buffer. Once the output pointers are known to be non-null, each outcome ends in
 * hand_out, directly or through abort_with, and a failed copy there turns the status into out of
 * memory. Exceptions are caught and turned into abort messages, because morv_expand is noexcept
 * and an escaping one would terminate the process.
 */
#include "lib/c_abi.hpp"

#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>

#include "lib/expand.hpp"
#include "support/abort.hpp"
#include "support/bytes.hpp"
#include "support/text.hpp"
#include "lib/fault_injection.hpp"
#include "tokens/wire.hpp"

namespace {

using morv::ByteView;
using morv::Str;
using morv::String;

// Copies `bytes` into a buffer that morv_free releases; false when that fails.
bool hand_out(ByteView bytes, std::uint8_t** output,
              std::size_t* output_length) noexcept {
  // malloc(0) may give null; a one-byte buffer keeps "null means out of memory" true.
  auto* buffer = static_cast<std::uint8_t*>(std::malloc(bytes.empty() ? 1 : bytes.size()));
  if (buffer == nullptr) return false;
  // An empty view may have a null data pointer, which memcpy must not be given even for zero
  // bytes.
  if (!bytes.empty()) std::memcpy(buffer, bytes.data(), bytes.size());
  *output = buffer;
  *output_length = bytes.size();
  return true;
}

// Takes no memory beyond hand_out's malloc and throws nothing, so it can be called from the
// bad_alloc handler. `message` is only a view, whose text must live until the return.
std::int32_t abort_with(Str message, std::uint8_t** output,
                        std::size_t* output_length) noexcept {
  const ByteView bytes(reinterpret_cast<const std::uint8_t*>(message.data()),
                                            message.size());
  return hand_out(bytes, output, output_length) ? morv_status_abort : morv_status_out_of_memory;
}

}  // namespace

extern "C" std::int32_t morv_expand(const std::uint8_t* input, std::size_t input_length,
                                    std::uint8_t** output, std::size_t* output_length) noexcept {
  // With nowhere to store a buffer, the status alone has to report the failure.
  if (output == nullptr || output_length == nullptr) return morv_status_out_of_memory;
  *output = nullptr;
  *output_length = 0;
  // A null input of length 0 passes this test and reaches the decoder as an empty view.
  if (input == nullptr && input_length != 0) {
    return abort_with("morv_derive: the bridge passed no input buffer", output, output_length);
  }
  try {
    bool positions_unknown = false;
    auto decoded = morv::tokens::decode_input(ByteView(input, input_length),
                                              &positions_unknown);
    if (!decoded.ok()) {
      return abort_with("morv_derive: bad input from the bridge: " + decoded.error().message,
                        output, output_length);
    }
    // Called inside the try block so that an injected exception takes the same handlers as a real
    // one.
    const morv::InjectedFault fault = morv::inject_fault(decoded.value());
    bool is_error = false;
    const morv::tokens::TokenStream expanded = morv::expand_derive(decoded.value(), &is_error);
    // Positions matter only for a compile error. An expansion that succeeded goes out as tokens
    // even when some positions are unknown.
    if (is_error && positions_unknown) {
      const Str note = "morv_derive: the compile error needs the source positions";
      const ByteView bytes(reinterpret_cast<const std::uint8_t*>(note.data()),
                                                note.size());
      return hand_out(bytes, output, output_length) ? morv_status_needs_source_positions
                                                    : morv_status_out_of_memory;
    }
    morv::Vec<std::uint8_t> encoded = morv::tokens::encode_output(expanded);
    // The real encoding is replaced by the single byte `?`, yet the status stays
    // morv_status_tokens, so the fault is left for the reader of the buffer to find.
    if (fault == morv::InjectedFault::BadOutput) {
      encoded.clear();
      encoded.push_back('?');
    }
    return hand_out(encoded, output, output_length) ? morv_status_tokens
                                                    : morv_status_out_of_memory;
  } catch (const morv::Abort& abort) {
    return abort_with(abort.message, output, output_length);
  } catch (const std::bad_alloc&) {
    // This handler must precede the std::exception one, which would also catch bad_alloc and would
    // then allocate a String for the message.
    return abort_with("morv_derive ran out of memory", output, output_length);
  } catch (const std::exception& e) {
    // Building the message may itself throw; a fixed text is the fallback.
    try {
      return abort_with(String("internal error in morv_derive: ") + e.what(), output,
                        output_length);
    } catch (...) {
      return abort_with("internal error in morv_derive", output, output_length);
    }
  } catch (...) {
    return abort_with("internal error in morv_derive: unknown exception", output, output_length);
  }
}

// `std::free` pairs with the malloc in hand_out and accepts null. The length is not used.
extern "C" void morv_free(std::uint8_t* buffer, std::size_t) noexcept { std::free(buffer); }
