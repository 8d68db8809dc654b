// Arbitrary bytes through the lexer. Text that lexes must lex the same way twice, give spans
// that lie in the text, print as text that lexes back to the same trees, and dump.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "harness/checks.hpp"
#include "tokens/dump.hpp"
#include "tokens/lexer.hpp"

namespace {

using morv::tokens::TokenStream;
using morv::tokens::TokenTree;

void check_spans(const TokenStream& stream, std::string_view source) {
  std::size_t lines = 1;
  for (char c : source) lines += c == '\n' ? 1 : 0;
  std::vector<const TokenStream*> pending{&stream};
  while (!pending.empty()) {
    const TokenStream* current = pending.back();
    pending.pop_back();
    for (const TokenTree& tree : *current) {
      const morv::tokens::Span span = tree.span();
      if (span.is_call_site() || span.line() == 0 || span.line() > lines || span.column() == 0 ||
          span.column() > source.size() + 1 || !span.has_source_position()) {
        morv::fuzz::fail("a lexed token has a span outside the text");
      }
      // Content is queued instead of recursed into, so deep nesting costs heap and not call stack.
      // The order of visits does not matter here.
      if (const auto* group = tree.group()) pending.push_back(&group->stream());
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view source(reinterpret_cast<const char*>(data), size);
  auto first = morv::tokens::lex(source);
  auto second = morv::tokens::lex(source);
  if (first.ok() != second.ok()) morv::fuzz::fail("lexing is not deterministic");
  if (!first.ok()) {
    // Text that does not lex is a normal outcome, but the error must have a message and be the
    // same both times, position included.
    if (first.error().message.empty() || first.error().message != second.error().message ||
        first.error().line != second.error().line ||
        first.error().column != second.error().column) {
      morv::fuzz::fail("lex errors are not deterministic or say nothing");
    }
    return 0;
  }
  // The dump stands in for comparing the two streams, and runs the dumper on whatever lexes.
  const std::string dumped = morv::tokens::dump(first.value());
  if (dumped != morv::tokens::dump(second.value())) morv::fuzz::fail("lexing is not deterministic");
  check_spans(first.value(), source);
  morv::fuzz::check_print_round_trip(first.value(), "lexed text");
  return 0;
}
