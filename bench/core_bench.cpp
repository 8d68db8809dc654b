// The core alone, on token streams built before the clock starts: parse and expand, and apart
// from them the wire codec that the bridge's buffers go through, and the whole of one C ABI
// call (decode, expand, encode). Rates are input tokens per second (output tokens for the
// encoder), a group counting as one token besides what it holds.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "lib/c_abi.hpp"
#include "lib/expand.hpp"
#include "tokens/lexer.hpp"
#include "tokens/token_stream.hpp"
#include "tokens/wire.hpp"

namespace {

using morv::tokens::TokenStream;

// The shapes bench/gen.py writes: a two-argument struct variant, a one-argument tuple variant
// and a one-argument struct variant, each with a cause.
std::string wide_enum(int variants) {
  const char* causes[] = {"std::io::Error", "std::num::ParseIntError", "std::fmt::Error"};
  std::string s = "pub enum Wide {\n";
  for (int k = 0; k < variants; ++k) {
    const std::string n = std::to_string(k);
    const std::string cause = causes[k % 3];
    switch (k % 3) {
      case 0:
        s += "  #[morv(display = \"cannot read {} at line {}\", path, line)]\n  Read" + n +
             " { path: String, line: u32, #[cause] source: " + cause + " },\n";
        break;
      case 1:
        s += "  #[morv(display = \"bad value {} in entry " + n + "\", 0)]\n  Parse" + n +
             "(String, #[cause] " + cause + "),\n";
        break;
      default:
        s += "  #[morv(display = \"cannot open {}\", name)]\n  Open" + n +
             " { name: String, #[cause] cause: " + cause + " },\n";
        break;
    }
  }
  return s + "}\n";
}

// Generics everywhere: bounds, defaults, const parameters, higher-ranked bounds, a long where
// clause, and field types nested deep.
std::string generic_struct() {
  std::string nested = "T";
  for (int i = 0; i < 24; ++i) nested = "Option<Box<Vec<" + nested + ">>>";
  std::string s =
      "#[morv(display = \"{} failed after {} tries: {:?}\", stage, tries, _2)]\n"
      "pub struct Deep<'a, 'b: 'a, T: Clone + ::core::fmt::Debug + 'a, "
      "U: Iterator<Item = (T, &'b str)> = std::vec::IntoIter<(T, &'b str)>, "
      "F: for<'x> Fn(&'x T) -> Result<U, Box<dyn std::error::Error + Send + Sync + 'static>>, "
      "const N: usize = 4, const M: bool = false>\n"
      "where\n"
      "  T: PartialEq<[u8; N]> + From<<U as Iterator>::Item>,\n"
      "  for<'c> &'c T: IntoIterator<Item = &'c u8>,\n"
      "  U::Item: Send,\n"
      "{\n"
      "  stage: &'a str,\n"
      "  tries: [u32; N],\n"
      "  nested: " +
      nested +
      ",\n"
      "  callback: F,\n"
      "  rest: std::collections::HashMap<&'b str, (U, fn(T) -> Option<[T; N]>)>,\n"
      "  #[cause] inner: Box<dyn ::morvane::Morv + Send + 'static>,\n"
      "  backtrace: morvane::Backtrace,\n"
      "}\n";
  return s;
}

// What error enums in real crates look like: doc comments, other derives' attributes, a
// generic parameter, boxed and trait-object causes, backtraces, unit and empty variants.
std::string real_world_mix() {
  return R"rust(
/// Everything that can go wrong while loading a configuration.
#[non_exhaustive]
#[allow(clippy::large_enum_variant)]
pub enum ConfigError<E: std::error::Error + 'static = std::io::Error> {
    /// The file could not be read.
    #[morv(display = "cannot read {}", path)]
    Read { path: std::path::PathBuf, #[cause] source: E, backtrace: morvane::Backtrace },
    /// A line did not parse.
    #[morv(display = "{}:{}: expected a number, found {:?}", file, line, found)]
    Number { file: String, line: usize, found: String, #[morv(cause)] source: std::num::ParseIntError },
    #[morv(display = "unknown key `{}` in section [{}]", 0, 1)]
    UnknownKey(String, String),
    #[morv(display = "the configuration is empty")]
    Empty,
    #[morv(display = "include depth {} exceeds the limit of {}", depth, limit)]
    TooDeep { depth: u32, limit: u32 },
    #[morv(display = "{}", _0)]
    Other(#[cause] Box<dyn morvane::Morv + Send + Sync>),
    #[morv(display = "{} (while {})", inner, context)]
    Context { inner: Box<ConfigError<E>>, context: &'static str, bt: morvane::Backtrace },
    #[cfg_attr(feature = "serde", serde(skip))]
    #[morv(display = "{{literal}} braces and {}", _0)]
    Braces(u8),
}
)rust";
}

TokenStream lexed(const std::string& source) {
  auto stream = morv::tokens::lex(source);
  if (!stream.ok()) {
    std::fprintf(stderr, "core_bench: a fixture does not lex: %s\n", stream.error().message.c_str());
    std::exit(1);
  }
  return std::move(stream).value();
}

std::int64_t count_tokens(const TokenStream& stream) {
  std::int64_t n = 0;
  std::vector<const TokenStream*> pending{&stream};
  while (!pending.empty()) {
    const TokenStream* s = pending.back();
    pending.pop_back();
    for (const auto& tree : *s) {
      ++n;
      if (const auto* group = tree.group()) pending.push_back(&group->stream());
    }
  }
  return n;
}

struct Fixture {
  TokenStream input;
  std::vector<std::uint8_t> wire;
  TokenStream output;
  std::int64_t input_tokens;
  std::int64_t output_tokens;
};

Fixture make_fixture(const std::string& source) {
  Fixture f{lexed(source), {}, {}, 0, 0};
  f.wire = morv::tokens::encode_input(f.input);
  f.output = morv::expand_derive(f.input);
  f.input_tokens = count_tokens(f.input);
  f.output_tokens = count_tokens(f.output);
  return f;
}

// Built on first use, so that filtering the benchmarks to one input builds only that one.
const Fixture& fixture(int which) {
  if (which == 0) {
    static const Fixture wide = make_fixture(wide_enum(20000));
    return wide;
  }
  if (which == 1) {
    static const Fixture generic = make_fixture(generic_struct());
    return generic;
  }
  static const Fixture mix = make_fixture(real_world_mix());
  return mix;
}

void name_inputs(benchmark::internal::Benchmark* b) {
  b->ArgName("input")->Arg(0)->Arg(1)->Arg(2);
}

void label(benchmark::State& state) {
  static const char* names[] = {"wide enum, 20000 variants", "deeply generic struct",
                                "real-world mix"};
  state.SetLabel(names[state.range(0)]);
}

void BM_ParseExpand(benchmark::State& state) {
  const Fixture& f = fixture(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    TokenStream out = morv::expand_derive(f.input);
    benchmark::DoNotOptimize(out);
  }
  state.SetItemsProcessed(state.iterations() * f.input_tokens);
  label(state);
}
BENCHMARK(BM_ParseExpand)->Apply(name_inputs)->Unit(benchmark::kMicrosecond);

void BM_WireDecodeInput(benchmark::State& state) {
  const Fixture& f = fixture(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    auto decoded = morv::tokens::decode_input(f.wire);
    benchmark::DoNotOptimize(decoded);
  }
  state.SetItemsProcessed(state.iterations() * f.input_tokens);
  label(state);
}
BENCHMARK(BM_WireDecodeInput)->Apply(name_inputs)->Unit(benchmark::kMicrosecond);

void BM_WireEncodeOutput(benchmark::State& state) {
  const Fixture& f = fixture(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    auto encoded = morv::tokens::encode_output(f.output);
    benchmark::DoNotOptimize(encoded);
  }
  state.SetItemsProcessed(state.iterations() * f.output_tokens);
  label(state);
}
BENCHMARK(BM_WireEncodeOutput)->Apply(name_inputs)->Unit(benchmark::kMicrosecond);

// What one expansion costs on the C++ side of the bridge.
void BM_CAbiCall(benchmark::State& state) {
  const Fixture& f = fixture(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::uint8_t* out = nullptr;
    std::size_t length = 0;
    const std::int32_t status = morv_expand(f.wire.data(), f.wire.size(), &out, &length);
    if (status != morv_status_tokens) state.SkipWithError("the expansion did not succeed");
    morv_free(out, length);
  }
  state.SetItemsProcessed(state.iterations() * f.input_tokens);
  label(state);
}
BENCHMARK(BM_CAbiCall)->Apply(name_inputs)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
