// rustc may expand derives on several threads at once; the core keeps no state between calls,
// so expanding many inputs concurrently must give exactly what one thread gives. Run under
// ThreadSanitizer by the tsan preset, where a data race fails the test.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "lib/c_abi.hpp"
#include "lib/expand.hpp"
#include "support/render.hpp"
#include "tokens/dump.hpp"
#include "tokens/printer.hpp"
#include "tokens/wire.hpp"

namespace {

using morv::tokens::TokenStream;

// Every outcome: display implementations, no display, a compile error, each abort.
const char* const sources[] = {
    R"(#[morv(display = "read {}: {}", path, _1)]
       pub struct ReadError { path: String, #[cause] io: Io, backtrace: Backtrace })",
    R"(pub(crate) enum E<'a, T: Clone + 'a> where T: Send {
         #[morv(display = "missing `{}`", _0)] Missing(&'a T),
         #[morv(display = "line {line}: {msg:?}", line, msg)] Syntax { line: usize, msg: String },
         Io(#[morv(cause)] Io, ::morvane::Backtrace),
       })",
    "enum Quiet { A, B(u8), C { #[cause] x: Box<dyn Morv> } }",
    R"(enum Half { #[morv(display = "first")] First, Second })",
    R"(#[morv(display = "{}", nope)] struct Bad { x: u8 })",
    "union U { a: u32 }",
    "struct Twice { #[cause] #[cause] a: A }",
    "struct Broken { a: }",
    R"(#[morv(display = "t {} {}", 0, _1)] struct Tuple<const N: usize>(u8, [u8; N]);)",
};

// What the expansion gives, in a form that compares every token, spacing and span.
std::string outcome(const TokenStream& input) {
  try {
    const TokenStream output = morv::expand_derive(input);
    return "tokens\n" + morv::tokens::dump(output) + morv::tokens::to_string(output);
  } catch (const morv::Abort& abort) {
    return "abort\n" + abort.message;
  }
}

std::string c_abi_outcome(const std::vector<std::uint8_t>& buffer) {
  std::uint8_t* output = nullptr;
  std::size_t length = 0;
  const std::int32_t status = morv_expand(buffer.data(), buffer.size(), &output, &length);
  std::string answer = std::to_string(status) + "\n";
  if (output != nullptr) answer.append(reinterpret_cast<const char*>(output), length);
  morv_free(output, length);
  return answer;
}

TEST(Threads, ConcurrentExpansionsGiveTheSingleThreadedOutputs) {
  std::vector<TokenStream> inputs;
  std::vector<std::vector<std::uint8_t>> buffers;
  std::vector<std::string> expected;
  std::vector<std::string> expected_c_abi;
  for (const char* source : sources) {
    inputs.push_back(morv::testing::lex_or_fail(source));
    buffers.push_back(morv::tokens::encode_input(inputs.back()));
    expected.push_back(outcome(inputs.back()));
    expected_c_abi.push_back(c_abi_outcome(buffers.back()));
  }

  constexpr unsigned thread_count = 16;
  constexpr unsigned rounds = 30;
  std::atomic<unsigned> mismatches{0};
  std::atomic<bool> go{false};
  std::vector<std::thread> threads;
  for (unsigned t = 0; t < thread_count; ++t) {
    threads.emplace_back([&, t] {
      while (!go.load()) std::this_thread::yield();
      for (unsigned round = 0; round < rounds; ++round) {
        for (std::size_t k = 0; k < inputs.size(); ++k) {
          // Each thread starts elsewhere in the list, so that different inputs overlap.
          const std::size_t i = (k + t + round) % inputs.size();
          // Even threads share the lexed inputs; odd ones decode their own, as the bridge does.
          const bool same = t % 2 == 0 ? outcome(inputs[i]) == expected[i]
                                       : c_abi_outcome(buffers[i]) == expected_c_abi[i];
          if (!same) ++mismatches;
        }
      }
    });
  }
  go = true;
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(mismatches.load(), 0u);
}

}  // namespace
