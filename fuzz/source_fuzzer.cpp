// Source text, mutated from real type definitions (corpus/source), lexed and expanded.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "harness/checks.hpp"
#include "tokens/lexer.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto lexed = morv::tokens::lex(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!lexed.ok()) return 0;
  morv::fuzz::check_expansion(lexed.value(), true);
  return 0;
}
