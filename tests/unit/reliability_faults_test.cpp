// No C++ exception may cross into rustc, and no fault may end the process: whatever fails
// inside the core comes back from the C ABI as an abort message. Here every allocation of an
// expansion fails in turn, with std::bad_alloc and with exceptions no code expects, and each
// time the C ABI must answer with the abort message that names the fault.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "lib/c_abi.hpp"
#include "support/render.hpp"
#include "tokens/wire.hpp"

#include "support/replaces_new.hpp"

#if MORV_REPLACES_NEW

namespace {

enum class Fault { BadAlloc, RuntimeError, Unknown };

// While `armed`, allocation number `fail_at` (counted from 0) throws `fault`.
std::atomic<bool> armed{false};
std::atomic<long> allocations{0};
long fail_at = -1;
Fault fault = Fault::BadAlloc;

void* allocate(std::size_t size) {
  if (armed.load(std::memory_order_relaxed) && allocations++ == fail_at) {
    armed = false;
    switch (fault) {
      case Fault::BadAlloc:
        throw std::bad_alloc();
      case Fault::RuntimeError:
        throw std::runtime_error("injected fault");
      case Fault::Unknown:
        throw 42;
    }
  }
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* pointer) noexcept { std::free(pointer); }
void operator delete[](void* pointer) noexcept { std::free(pointer); }
void operator delete(void* pointer, std::size_t) noexcept { std::free(pointer); }
void operator delete[](void* pointer, std::size_t) noexcept { std::free(pointer); }

namespace {

struct Answer {
  std::int32_t status;
  std::string bytes;
  long allocations;  // what the core allocated in the call
  bool fired;        // whether the fault was thrown
};

// One call of the C ABI in which allocation number `k` fails with `kind` (none when k < 0).
Answer call(const std::vector<std::uint8_t>& input, long k, Fault kind) {
  std::uint8_t* output = nullptr;
  std::size_t length = 0;
  allocations = 0;
  fail_at = k;
  fault = kind;
  armed = true;
  const std::int32_t status = morv_expand(input.data(), input.size(), &output, &length);
  const bool fired = !armed;
  armed = false;
  Answer answer{status, {}, allocations, fired && k >= 0};
  if (output != nullptr) answer.bytes.assign(reinterpret_cast<const char*>(output), length);
  morv_free(output, length);
  return answer;
}

// Expands `input` once for every allocation it makes (every `stride`-th, to keep the slower
// kinds quick), that allocation failing with `kind`: the answer is `message`, or the clean
// expansion when the failure came while a stream was being released, which absorbs it.
void expect_every_fault_reported(const std::vector<std::uint8_t>& input, Fault kind,
                                 const std::string& message, long stride, std::string_view what) {
  const Answer clean = call(input, -1, kind);
  ASSERT_NE(clean.status, morv_status_out_of_memory) << what;
  ASSERT_GT(clean.allocations, 5) << what;
  long injected = 0;
  for (long k = 0; k < clean.allocations; k += stride) {
    const Answer answer = call(input, k, kind);
    if (!answer.fired) continue;
    ++injected;
    if (answer.status == clean.status && answer.bytes == clean.bytes) continue;
    ASSERT_EQ(answer.status, morv_status_abort) << what << ", allocation " << k;
    ASSERT_EQ(answer.bytes, message) << what << ", allocation " << k;
  }
  EXPECT_GE(injected, clean.allocations / stride) << what;
}

std::vector<std::uint8_t> input_of(const char* source) {
  return morv::tokens::encode_input(morv::testing::lex_or_fail(source));
}

const char* const definition = R"(
  /// Docs.
  #[morv(display = "read {}: {:?} {}", path, _1, r#type)]
  pub struct ReadError<'a, T: Clone + 'a, const N: usize> where T: Send {
      path: &'a str,
      #[cause]
      io: Io<T>,
      r#type: [u8; N],
      backtrace: Backtrace,
  })";

TEST(Faults, EveryFailedAllocationIsAnAbortMessage) {
  expect_every_fault_reported(input_of(definition), Fault::BadAlloc,
                              "morv_derive ran out of memory", 1, "expansion");
}

TEST(Faults, AnUnexpectedStandardExceptionIsAnAbortMessage) {
  expect_every_fault_reported(input_of(definition), Fault::RuntimeError,
                              "internal error in morv_derive: injected fault", 3, "expansion");
}

TEST(Faults, AnExceptionOfAnyOtherTypeIsAnAbortMessage) {
  expect_every_fault_reported(input_of(definition), Fault::Unknown,
                              "internal error in morv_derive: unknown exception", 3, "expansion");
}

// A compile error, the aborts and a malformed buffer take other roads through the core.
TEST(Faults, ErrorAndAbortPathsSurviveFailedAllocations) {
  for (const char* source :
       {R"(enum E { #[morv(display = "{}", nope)] A { x: u8 } })",
        "struct S { #[cause] #[cause] a: A }", "union U { a: u8 }", "struct Broken { a: }"}) {
    expect_every_fault_reported(input_of(source), Fault::BadAlloc, "morv_derive ran out of memory",
                                1, source);
  }
  std::vector<std::uint8_t> truncated = input_of(definition);
  truncated.resize(truncated.size() - 3);
  expect_every_fault_reported(truncated, Fault::BadAlloc, "morv_derive ran out of memory", 1,
                              "truncated buffer");
}

// Streams are released while a failed allocation unwinds, so releasing one must need no
// memory, however deeply it nests: it used to need a list of the groups still to release.
TEST(Faults, ReleasingAStreamAllocatesNothing) {
  using morv::tokens::Delimiter;
  using morv::tokens::Group;
  using morv::tokens::Ident;
  using morv::tokens::Span;
  using morv::tokens::TokenStream;
  auto stream = std::make_unique<TokenStream>();
  for (int i = 0; i < 100'000; ++i) {
    TokenStream outer;
    outer.push(Ident("a", Span::call_site()));
    outer.push(
        Group(i % 2 ? Delimiter::None : Delimiter::Brace, std::move(*stream), Span::call_site()));
    TokenStream side;
    side.push(Ident("x", Span::call_site()));
    side.push(Group(Delimiter::Bracket, TokenStream(), Span::call_site()));
    outer.push(Group(Delimiter::Parenthesis, std::move(side), Span::call_site()));
    *stream = std::move(outer);
  }
  allocations = 0;
  fail_at = -1;
  armed = true;
  stream.reset();
  armed = false;
  EXPECT_EQ(allocations.load(), 0);
}

}  // namespace

#else

TEST(Faults, NeedAllocationFunctionsOfTheirOwn) {
  GTEST_SKIP() << "the sanitizer owns operator new";
}

#endif
