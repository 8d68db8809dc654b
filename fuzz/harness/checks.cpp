/*
 * Runs one token stream through the core expander twice and through the C ABI once, then compares
 * the results and checks where the output's spans come from and how it prints. An abort is caught
 * and turned into a value, so both kinds of outcome follow the same comparisons. Token trees are
 * visited with explicit stacks instead of recursion, because the generator can nest groups as deep
 * as its input is long. A check that does not hold ends in `fail`, which does not return, so later
 * lines may rely on what earlier ones checked.
 */
#include "harness/checks.hpp"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

#include "lib/c_abi.hpp"
#include "lib/expand.hpp"
#include "tokens/dump.hpp"
#include "tokens/lexer.hpp"
#include "tokens/printer.hpp"
#include "tokens/wire.hpp"

namespace morv::fuzz {

using tokens::Delimiter;
using tokens::Group;
using tokens::Span;
using tokens::TokenStream;
using tokens::TokenTree;

void fail(std::string_view invariant, std::string_view details) {
  // A string_view need not end in a null character, so `%.*s` is given the length, which printf
  // expects as an int.
  std::fprintf(stderr, "\n==== broken invariant: %.*s\n%.*s\n", static_cast<int>(invariant.size()),
               invariant.data(), static_cast<int>(details.size()), details.data());
  std::abort();
}

namespace {

// Calls `visit` on every tree of `stream`, groups before their content, without recursion.
template <class Visit>
void walk(const TokenStream& stream, Visit&& visit) {
  struct Level {
    const TokenStream* stream;
    std::size_t next;
  };
  std::vector<Level> stack{{&stream, 0}};
  while (!stack.empty()) {
    Level& level = stack.back();
    if (level.next == level.stream->size()) {
      stack.pop_back();
      continue;
    }
    // The position moves on before the group is pushed, so that once the group's level is popped
    // the walk resumes at the next sibling.
    const TokenTree& tree = (*level.stream)[level.next++];
    visit(tree);
    // `level` may dangle once the stack grows.
    if (const Group* group = tree.group()) stack.push_back({&group->stream(), 0});
  }
}

using SpanKey = std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, bool>;

// What makes two spans equal here. A tuple brings the ordering that std::set needs.
SpanKey key(Span span) {
  return {span.index(), span.line(), span.column(), span.has_source_position()};
}

// Either `tokens` is set and `message` is empty, or `tokens` is empty and `message` holds the
// abort's text.
struct Outcome {
  std::optional<TokenStream> tokens;
  std::string message;
};

Outcome expand(const TokenStream& input) {
  try {
    return Outcome{expand_derive(input), {}};
  } catch (const Abort& abort) {
    return Outcome{std::nullopt, abort.message};
  }
  // Any other exception escapes: libFuzzer reports it, which is the point.
}

// Parse errors carry varying text, so only the frame around it is compared, and the size test asks
// for at least one character inside: the prefix followed by `x")` passes, the prefix followed by
// `")` alone does not. The other two messages are fixed and must match in full.
bool is_abort_message(std::string_view message) {
  constexpr std::string_view parse_prefix = "Failed to parse input to `#[derive(Morv)]`: Error(\"";
  if (message.substr(0, parse_prefix.size()) == parse_prefix) {
    return message.size() > parse_prefix.size() + 2 && message.substr(message.size() - 2) == "\")";
  }
  return message == "Morv cannot be derived for a union: untagged unions are not handled" ||
         message == "Cannot have two `cause` attributes";
}

std::string as_text(const std::vector<std::uint8_t>& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

// `direct` is the core's outcome for the same `input`; the status and the bytes handed out must
// both agree with it.
void check_c_abi(const TokenStream& input, const Outcome& direct) {
  const std::vector<std::uint8_t> buffer = tokens::encode_input(input);
  std::uint8_t* output = nullptr;
  std::size_t length = 0;
  const std::int32_t status = morv_expand(buffer.data(), buffer.size(), &output, &length);
  if (output == nullptr) fail("the C ABI handed out no buffer");
  // The answer is copied so that the buffer can go back to morv_free, with the length it came
  // with, before any comparison.
  const std::string answer(reinterpret_cast<const char*>(output), length);
  morv_free(output, length);
  if (direct.tokens) {
    if (status != morv_status_tokens) fail("the C ABI aborted where the core expanded", answer);
    if (answer != as_text(tokens::encode_output(*direct.tokens))) {
      fail("the C ABI gave other tokens than the core");
    }
  } else {
    // After an abort the buffer holds the message as plain text, not wire-encoded tokens.
    if (status != morv_status_abort) fail("the C ABI expanded where the core aborted");
    if (answer != direct.message) fail("the C ABI gave another abort message", answer);
  }
}

}  // namespace

// One line per token, and an opening and a closing line per visible group: `#[a]` becomes `punct
// #`, `(bracket`, `ident a`, `)`. The level keeps its group so that the closing line can be left
// out for the root and for invisible groups.
std::string shape(const TokenStream& stream) {
  struct Level {
    const TokenStream* stream;
    std::size_t next;
    const Group* group;
  };
  std::string out;
  std::vector<Level> stack{{&stream, 0, nullptr}};
  while (!stack.empty()) {
    Level& level = stack.back();
    if (level.next == level.stream->size()) {
      if (level.group != nullptr && level.group->delimiter() != Delimiter::None) out += ")\n";
      stack.pop_back();
      continue;
    }
    const TokenTree& tree = (*level.stream)[level.next++];
    if (const Group* group = tree.group()) {
      switch (group->delimiter()) {
        case Delimiter::Parenthesis:
          out += "(paren\n";
          break;
        case Delimiter::Brace:
          out += "(brace\n";
          break;
        case Delimiter::Bracket:
          out += "(bracket\n";
          break;
        case Delimiter::None:
          break;
      }
      stack.push_back({&group->stream(), 0, group});
    } else if (const auto* ident = tree.ident()) {
      out += "ident " + ident->text() + "\n";
    } else if (const auto* punct = tree.punct()) {
      out += "punct ";
      out += punct->ch();
      out += "\n";
    } else if (const auto* literal = tree.literal()) {
      out += "literal " + literal->text() + "\n";
    }
  }
  return out;
}

// A number followed by `.`: rustc prints `1` `.` `0` as `1.0` and `0x2` `.` as `0x2.`, text
// that lexes as one float or not at all, and so does the printer.
bool has_number_before_dot(const TokenStream& stream) {
  // In the shape invisible groups are transparent, as in the printed text.
  const std::string lines = shape(stream);
  // A match starts at the newline that ends the preceding line. Two matches in a row share a
  // newline, so the search goes on one character later, not after the whole match.
  for (std::size_t at = lines.find("\npunct .\n"); at != std::string::npos;
       at = lines.find("\npunct .\n", at + 1)) {
    // For `literal 0x2` followed by `punct .`, `at` is 11 and `start` is 0, so the character
    // tested is `lines[8]`, the `0`. A string or character literal starts with a quote or a letter
    // and does not count.
    const std::size_t line = lines.rfind('\n', at - 1);
    const std::size_t start = line == std::string::npos ? 0 : line + 1;
    if (lines.compare(start, 8, "literal ") == 0 && start + 8 < at && lines[start + 8] >= '0' &&
        lines[start + 8] <= '9') {
      return true;
    }
  }
  return false;
}

void check_print_round_trip(const TokenStream& stream, std::string_view what) {
  const std::string text = tokens::to_string(stream);
  if (text != tokens::to_string(stream)) fail("printing is not deterministic");
  if (has_number_before_dot(stream)) return;
  // The blank keeps a leading `#!` from reading as a shebang line.
  auto relexed = tokens::lex(" " + text);
  if (!relexed.ok()) {
    fail("printed tokens do not lex", std::string(what) + ": " + relexed.error().message + " at " +
                                          std::to_string(relexed.error().line) + ":" +
                                          std::to_string(relexed.error().column) + "\n" + text);
  }
  // Shapes are compared because the lexed text has spans of its own, and spans are not part of a
  // shape.
  if (shape(relexed.value()) != shape(stream)) {
    fail("printed tokens lex as other tokens", std::string(what) + "\n" + text);
  }
}

void check_expansion(const TokenStream& input, bool printed_round_trip) {
  const Outcome first = expand(input);
  const Outcome second = expand(input);
  // Both runs must end the same way before either result is read, since the code below
  // dereferences `second.tokens` after testing only `first.tokens`.
  if (first.tokens.has_value() != second.tokens.has_value())
    fail("the outcome is not deterministic");
  if (!first.tokens) {
    if (!is_abort_message(first.message))
      fail("an abort with an unexpected message", first.message);
    if (first.message != second.message) fail("the abort message is not deterministic");
    check_c_abi(input, first);
    return;
  }
  const TokenStream& output = *first.tokens;
  if (output.empty()) fail("an expansion with no tokens");
  // The expansions are compared in two forms, the wire bytes and the dump, and a difference in
  // either one counts.
  if (tokens::encode_output(output) != tokens::encode_output(*second.tokens) ||
      tokens::dump(output) != tokens::dump(*second.tokens)) {
    fail("the expansion is not deterministic");
  }

  // Group spans are collected along with those of the tokens inside, so an output token may take
  // the span of a whole input group.
  std::set<SpanKey> input_spans;
  walk(input, [&](const TokenTree& tree) { input_spans.insert(key(tree.span())); });
  walk(output, [&](const TokenTree& tree) {
    const Span span = tree.span();
    if (!span.is_call_site() && input_spans.count(key(span)) == 0) {
      fail("an output token has a span that is neither the call site nor an input span",
           tokens::dump(output));
    }
  });

  // This comes after the two direct runs have agreed, so a difference found here points at the C
  // ABI path.
  check_c_abi(input, first);
  if (printed_round_trip) {
    check_print_round_trip(output, "expansion");
  } else if (tokens::to_string(output).empty()) {
    fail("an expansion prints as nothing");
  }
}

}  // namespace morv::fuzz
