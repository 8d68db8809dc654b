// Token streams built from arbitrary bytes (support/token_generator.hpp) through the wire
// codec, the parser and the whole expander.

#include <cstddef>
#include <cstdint>
#include <span>

#include "harness/checks.hpp"
#include "harness/token_generator.hpp"
#include "tokens/wire.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const morv::tokens::TokenStream input =
      morv::fuzz::generate_tokens(std::span<const std::uint8_t>(data, size));

  // The buffer is encoded from our own stream, so a decoding error here is a broken invariant and
  // not bad input.
  const std::vector<std::uint8_t> encoded = morv::tokens::encode_input(input);
  auto decoded = morv::tokens::decode_input(encoded);
  if (!decoded.ok())
    morv::fuzz::fail("a stream's own encoding does not decode", decoded.error().message);
  // Streams are compared through their encodings: encoding, decoding and encoding again must give
  // the same bytes.
  if (std::vector<std::uint8_t>(morv::tokens::encode_input(decoded.value())) != encoded) {
    morv::fuzz::fail("the wire codec does not give back the stream it was given");
  }

  // The original stream is expanded, not the decoded one.
  morv::fuzz::check_expansion(input, false);
  return 0;
}
