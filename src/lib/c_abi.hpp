#pragma once

// The one door from the Rust bridge into the core. Buffers are laid out as tokens/wire.hpp
// describes; nothing thrown inside passes through here.

#include <cstddef>
#include <cstdint>

extern "C" {

// What `*output` holds after morv_expand.
enum MorvStatus : std::int32_t {
  // The expansion's tokens.
  morv_status_tokens = 0,
  // The abort message, UTF-8: the expansion failed, or the input buffer was malformed.
  morv_status_abort = 1,
  // Nothing (`*output` is null): not even the abort message could be allocated.
  morv_status_out_of_memory = 2,
  // A note, UTF-8: the expansion is a compile error, whose span depends on which tokens have a
  // source position, and the input left some positions not looked up (tokens/wire.hpp). The
  // bridge calls again with them.
  morv_status_needs_source_positions = 3,
};

// Expands the derive on the input stream. A non-null `*output` is owned by the caller, who
// hands it back to morv_free.
std::int32_t morv_expand(const std::uint8_t* input, std::size_t input_length,
                         std::uint8_t** output, std::size_t* output_length) noexcept;

void morv_free(std::uint8_t* buffer, std::size_t length) noexcept;

}
