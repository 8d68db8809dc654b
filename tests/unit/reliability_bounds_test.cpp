// Input that rustc accepts must never overflow the stack or take more than linear time and
// memory: nesting past the parser's limit is refused with "nesting too deep" at any depth,
// through the core and the inspector, and large definitions expand in time and memory that
// grow with the input alone.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <ostream>
#include <string>

#include "lib/expand.hpp"
#include "support/render.hpp"
#include "syntax/parse.hpp"
#include "tokens/dump.hpp"
#include "tokens/lexer.hpp"
#include "tokens/printer.hpp"

// Live and peak bytes allocated through operator new while `tracking` is set, so that a test
// can see what an expansion holds at its largest.

#include "support/replaces_new.hpp"

namespace {
std::atomic<bool> tracking{false};
std::atomic<std::size_t> live_bytes{0};
std::atomic<std::size_t> peak_bytes{0};
}  // namespace

#if MORV_REPLACES_NEW
namespace {
constexpr std::size_t header = alignof(std::max_align_t);
}  // namespace

void* operator new(std::size_t size) {
  auto* block = static_cast<unsigned char*>(std::malloc(size + header));
  if (block == nullptr) throw std::bad_alloc();
  *reinterpret_cast<std::size_t*>(block) = size;
  if (tracking.load(std::memory_order_relaxed)) {
    const std::size_t now = live_bytes.fetch_add(size) + size;
    std::size_t peak = peak_bytes.load();
    while (now > peak && !peak_bytes.compare_exchange_weak(peak, now)) {
    }
  }
  return block + header;
}

void operator delete(void* pointer) noexcept {
  if (pointer == nullptr) return;
  auto* block = static_cast<unsigned char*>(pointer) - header;
  const std::size_t size = *reinterpret_cast<std::size_t*>(block);
  if (tracking.load(std::memory_order_relaxed)) {
    // Blocks made before tracking began may be freed during it.
    std::size_t live = live_bytes.load();
    while (!live_bytes.compare_exchange_weak(live, live >= size ? live - size : 0)) {
    }
  }
  std::free(block);
}

void operator delete(void* pointer, std::size_t) noexcept { operator delete(pointer); }
#endif

namespace {

using morv::tokens::Delimiter;
using morv::tokens::Group;
using morv::tokens::Ident;
using morv::tokens::Punct;
using morv::tokens::Spacing;
using morv::tokens::Span;
using morv::tokens::TokenStream;

constexpr std::size_t deep = 100'000;
const std::string too_deep =
    "Failed to parse input to `#[derive(Morv)]`: Error(\"nesting too deep\")";

std::string repeat(std::string_view text, std::size_t times) {
  std::string out;
  out.reserve(text.size() * times);
  for (std::size_t i = 0; i < times; ++i) out += text;
  return out;
}

// The abort message, or "expanded".
std::string expand_outcome(const TokenStream& input) {
  try {
    morv::expand_derive(input);
    return "expanded";
  } catch (const morv::Abort& abort) {
    return abort.message;
  }
}

struct DeepCase {
  const char* name;
  std::string (*source)(std::size_t depth);
  std::size_t levels = 1;  // how many levels of nesting the parser counts per repetition
};

void PrintTo(const DeepCase& c, std::ostream* out) { *out << c.name; }

// Each builds a definition nested `n` levels deep one way.
const DeepCase deep_cases[] = {
    {"TupleTypes",
     [](std::size_t n) {
       return "struct S { f: " + repeat("(", n) + "u8" + repeat(",)", n) + " }";
     }},
    {"SliceTypes",
     [](std::size_t n) { return "struct S(" + repeat("[", n) + "u8" + repeat("]", n) + ");"; }},
    {"GenericArguments",
     [](std::size_t n) {
       return "struct S { f: " + repeat("Box<", n) + "u8" + repeat(">", n) + " }";
     }},
    {"References", [](std::size_t n) { return "struct S { f: " + repeat("&", n) + "u8 }"; }},
    {"Pointers", [](std::size_t n) { return "struct S { f: " + repeat("*const ", n) + "u8 }"; }},
    {"FunctionPointers",
     [](std::size_t n) { return "struct S { f: " + repeat("fn() -> ", n) + "u8 }"; }},
    {"ImplTraits",
     [](std::size_t n) { return "struct S { f: " + repeat("impl Fn() -> ", n) + "u8 }"; }, 2},
    {"QualifiedPaths",
     [](std::size_t n) {
       return "struct S { f: " + repeat("<", n) + "T" + repeat(" as A>::B", n) + " }";
     }},
    {"Bounds",
     [](std::size_t n) {
       return "struct S<T: " + repeat("Iterator<Item = ", n) + "u8" + repeat(">", n) + ">(T);";
     },
     2},
    {"WhereClause",
     [](std::size_t n) { return "struct S<T>(T) where T: " + repeat("Fn() -> ", n) + "u8;"; }},
    {"ParenthesisedDiscriminant",
     [](std::size_t n) { return "enum E { A = " + repeat("(", n) + "1" + repeat(")", n) + " }"; }},
    {"BlockDiscriminant",
     [](std::size_t n) { return "enum E { A = " + repeat("{", n) + "1" + repeat("}", n) + " }"; }},
    {"ConstGenericDefault",
     [](std::size_t n) {
       return "struct S<const N: usize = " + repeat("{", n) + "1" + repeat("}", n) + ">;";
     }},
    {"Attribute",
     [](std::size_t n) {
       return "#[morv(display = \"x\", " + repeat("a(", n) + repeat(")", n) + ")] struct S;";
     }},
    {"FieldAttribute",
     [](std::size_t n) {
       return "struct S { #[cause" + repeat("[", n) + repeat("]", n) + "] f: u8 }";
     }},
    {"VariantAttribute",
     [](std::size_t n) {
       return "enum E { #[doc = " + repeat("(", n) + "1" + repeat(")", n) + "] A }";
     }},
};

class DeepNesting : public ::testing::TestWithParam<DeepCase> {};

TEST_P(DeepNesting, IsRefusedPastTheLimitAtAnyDepth) {
  EXPECT_EQ(expand_outcome(morv::testing::lex_or_fail(GetParam().source(deep))), too_deep);
}

// Just inside the limit the definition parses (and expands, or fails for another reason).
TEST_P(DeepNesting, TheLimitIsWhereNestingBecomesTooDeep) {
  const std::size_t limit = morv::syntax::max_nesting_depth;
  std::size_t depth = limit / GetParam().levels + 1;
  while (depth > 0 &&
         expand_outcome(morv::testing::lex_or_fail(GetParam().source(depth))) == too_deep) {
    --depth;
  }
  // Only the definition's own levels (its braces, a generic list) lie between.
  EXPECT_GE(depth * GetParam().levels + 3, limit);
}

INSTANTIATE_TEST_SUITE_P(Cases, DeepNesting, ::testing::ValuesIn(deep_cases),
                         [](const ::testing::TestParamInfo<DeepCase>& info) {
                           return info.param.name;
                         });

TEST(Bounds, InvisibleGroupsPastTheLimitAreRefused) {
  // As macro fragments arrive; the lexer never makes these.
  TokenStream type;
  type.push(Ident("u8", Span::at(1, true)));
  for (std::size_t i = 0; i < deep; ++i) {
    TokenStream outer;
    outer.push(Group(Delimiter::None, std::move(type), Span::at(2, false)));
    type = std::move(outer);
  }
  TokenStream input = morv::testing::lex_or_fail("struct S");
  TokenStream fields;
  fields.push(Ident("f", Span::at(3, true)));
  fields.push(Punct(':', Spacing::Alone, Span::at(4, true)));
  fields.append(std::move(type));
  input.push(Group(Delimiter::Brace, std::move(fields), Span::at(5, true)));
  EXPECT_EQ(expand_outcome(input), too_deep);
}

// The inspector prints what it is given back; printing and dumping walk without recursion.
TEST(Bounds, DeepStreamsPrintAndDump) {
  const TokenStream stream =
      morv::testing::lex_or_fail(repeat("(", deep) + "x" + repeat(")", deep));
  const std::string text = morv::tokens::to_string(stream);
  EXPECT_EQ(std::count(text.begin(), text.end(), '('), static_cast<std::ptrdiff_t>(deep));
  EXPECT_NE(text.find('x'), std::string::npos);
  const std::string dumped = morv::tokens::dump(stream);
  EXPECT_EQ(std::count(dumped.begin(), dumped.end(), '\n'),
            static_cast<std::ptrdiff_t>(2 * deep + 1));
}

struct FlatCase {
  const char* name;
  std::string source;
};

// Long runs that are not nesting: expressions the parser reads as a flat run of tokens, long
// paths and wide lists.
TEST(Bounds, LongFlatRunsExpand) {
  const std::size_t n = deep;
  const FlatCase cases[] = {
      {"prefix operators", "enum E { A = " + repeat("- ", n) + "1 }"},
      {"binary operators", "enum E { A = 1" + repeat(" + 1", n) + " }"},
      {"casts", "enum E { A = 1" + repeat(" as u8", n) + " }"},
      {"method calls", "enum E { A = x" + repeat(".f()", n) + " }"},
      {"array length", "struct S { f: [u8; " + repeat("!", n) + "0] }"},
      {"path", "struct S { f: a" + repeat("::a", n) + " }"},
      {"tuple fields", "struct S(" + repeat("u8, ", n) + ");"},
  };
  for (const FlatCase& c : cases) {
    EXPECT_EQ(expand_outcome(morv::testing::lex_or_fail(c.source)), "expanded") << c.name;
  }
}

// The inspector sits beside the test binaries in the build tree.
std::filesystem::path inspector() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "morv-expand";
}

TEST(Bounds, InspectorRefusesDeepNestingWithTheParsersMessage) {
  const std::filesystem::path tool = inspector();
  if (!std::filesystem::exists(tool)) GTEST_SKIP() << tool << " is not built";
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("morv-bounds-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::filesystem::path source = dir / "deep.rs";
  const std::filesystem::path errors = dir / "stderr";
  std::ofstream(source) << "#[derive(Morv)]\nstruct S { f: " << repeat("(", deep) << "u8"
                        << repeat(",)", deep) << " }\n";
  const std::string command =
      tool.string() + " " + source.string() + " > /dev/null 2> " + errors.string();
  const int status = std::system(command.c_str());
  std::ifstream in(errors);
  const std::string message((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove_all(dir);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(message, too_deep + "\n");
}

// Sanitizers and unoptimised builds change what things cost: there the sizes shrink and only
// memory is compared, which they do not change.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif
#else
constexpr bool sanitized = false;
#endif
#ifdef NDEBUG
constexpr bool timed = !sanitized;
#else
constexpr bool timed = false;
#endif
constexpr std::size_t scale = timed ? 1 : 8;

struct Cost {
  double seconds;
  std::size_t peak_bytes;
};

// The best of three expansions of `source`, lexed beforehand, and the peak of memory held
// during one of them.
Cost expansion_cost(const std::string& source) {
  const TokenStream input = morv::testing::lex_or_fail(source);
  Cost cost{1e9, 0};
  for (int run = 0; run < 3; ++run) {
    live_bytes = 0;
    peak_bytes = 0;
    tracking = true;
    const auto start = std::chrono::steady_clock::now();
    const std::string outcome = expand_outcome(input);
    const auto stop = std::chrono::steady_clock::now();
    tracking = false;
    EXPECT_EQ(outcome, "expanded");
    cost.seconds = std::min(cost.seconds, std::chrono::duration<double>(stop - start).count());
    cost.peak_bytes = std::max(cost.peak_bytes, peak_bytes.load());
  }
  return cost;
}

std::string enum_with_variants(std::size_t count) {
  std::string source = "pub enum Big<T: Clone> where T: Send {\n";
  for (std::size_t i = 0; i < count; ++i) {
    const std::string n = std::to_string(i);
    source += "  #[morv(display = \"variant " + n + ": {} {}\", _0, code)]\n  V" + n +
              " { _0: T, code: u32, #[cause] inner: Inner" + n + ", bt: Backtrace },\n";
  }
  return source + "}\n";
}

std::string struct_of_bytes(std::size_t bytes) {
  std::string source = "#[morv(display = \"big {}\", f0)]\npub struct Big<'a, T> {\n";
  for (std::size_t i = 0; source.size() < bytes; ++i) {
    source += "  /// Field " + std::to_string(i) + ".\n  pub f" + std::to_string(i) +
              ": ::std::collections::HashMap<&'a str, Vec<(T, [u8; 4])>>,\n";
  }
  return source + "}\n";
}

// Linear growth means eight times the input costs about eight times as much (more as the data
// outgrows the caches); a quadratic step would cost sixty-four. The bounds lie between, with
// room for noise on a loaded machine.
void expect_linear(const Cost& small, const Cost& large, const char* what) {
  std::printf("%s: %.3f s and %zu bytes at the peak, then %.3f s and %zu bytes\n", what,
              small.seconds, small.peak_bytes, large.seconds, large.peak_bytes);
  if (timed) {
    // Eight times the input: linear work takes about 8 times as long and quadratic work 64
    // times; the larger run no longer fits the caches, which alone costs up to 3 times more.
    EXPECT_LT(large.seconds, 32 * small.seconds + 0.05)
        << what << ": " << small.seconds << " s, then " << large.seconds << " s";
  }
  if (!MORV_REPLACES_NEW) return;
  EXPECT_LT(large.peak_bytes, 12 * small.peak_bytes)
      << what << ": " << small.peak_bytes << " bytes, then " << large.peak_bytes << " bytes";
}

TEST(Bounds, TwentyThousandVariantsExpandInLinearTimeAndMemory) {
  expect_linear(expansion_cost(enum_with_variants(2'500 / scale)),
                expansion_cost(enum_with_variants(20'000 / scale)), "variants");
}

// Each display argument named its field by a walk over all the fields: quadratic in a large
// struct whose message names them all.
std::string struct_naming_its_fields(std::size_t count) {
  std::string format;
  std::string arguments;
  std::string fields;
  for (std::size_t i = 0; i < count; ++i) {
    const std::string name = "field_" + std::to_string(i);
    format += "{" + name + "}";
    arguments += ", " + name;
    fields += name + ": u8, ";
  }
  return "#[morv(display = \"" + format + "\"" + arguments + ")] struct S { " + fields + "}";
}

TEST(Bounds, ArgumentsNamingManyFieldsExpandInLinearTime) {
  expect_linear(expansion_cost(struct_naming_its_fields(5'000 / scale)),
                expansion_cost(struct_naming_its_fields(40'000 / scale)), "named arguments");
}

TEST(Bounds, AMegabyteDefinitionExpandsInLinearTimeAndMemory) {
  const std::string large = struct_of_bytes((1 << 20) / scale);
  const Cost cost = expansion_cost(large);
  expect_linear(expansion_cost(struct_of_bytes((1 << 17) / scale)), cost, "bytes");
  // What the expansion holds at its peak is a small multiple of the input it was given.
  if (MORV_REPLACES_NEW) {
    EXPECT_LT(cost.peak_bytes, 200 * large.size());
  }
}

}  // namespace
