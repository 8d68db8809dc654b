#include "lib/c_abi.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/render.hpp"
#include "tokens/wire.hpp"

namespace {

using morv::tokens::Delimiter;
using morv::tokens::Group;
using morv::tokens::Ident;
using morv::tokens::Punct;
using morv::tokens::Spacing;
using morv::tokens::Span;
using morv::tokens::TokenStream;

struct Answer {
  std::int32_t status;
  std::string bytes;
};

// Calls the core the way the bridge does and releases its buffer the same way.
Answer call(const std::vector<std::uint8_t>& input) {
  std::uint8_t* output = reinterpret_cast<std::uint8_t*>(&output);  // overwritten on every path
  std::size_t length = 12345;
  const std::int32_t status = morv_expand(input.data(), input.size(), &output, &length);
  Answer answer{status, {}};
  if (output != nullptr) {
    answer.bytes.assign(reinterpret_cast<const char*>(output), length);
    morv_free(output, length);
  } else {
    EXPECT_EQ(length, 0u);
  }
  return answer;
}

TEST(CAbi, MalformedInputIsAnAbortMessage) {
  const Answer answer = call({')'});
  EXPECT_EQ(answer.status, morv_status_abort);
  EXPECT_EQ(answer.bytes,
            "morv_derive: bad input from the bridge: malformed token buffer: a group closes that "
            "never opened at byte 0");
}

TEST(CAbi, MissingBuffersAreRefused) {
  std::uint8_t* output = nullptr;
  std::size_t length = 0;
  EXPECT_EQ(morv_expand(nullptr, 0, nullptr, &length), morv_status_out_of_memory);
  EXPECT_EQ(morv_expand(nullptr, 0, &output, nullptr), morv_status_out_of_memory);
  EXPECT_EQ(morv_expand(nullptr, 3, &output, &length), morv_status_abort);
  morv_free(output, length);
}

// The expander's abort comes through as its message, not as an exception.
TEST(CAbi, ExpanderAbortIsAMessage) {
  TokenStream fields;
  fields.push(Ident("a", Span::at(4, true)));
  fields.push(Punct(':', Spacing::Alone, Span::at(5, true)));
  fields.push(Ident("u8", Span::at(6, true)));
  TokenStream input;
  input.push(Ident("union", Span::at(1, true)));
  input.push(Ident("U", Span::at(2, true)));
  input.push(Group(Delimiter::Brace, std::move(fields), Span::at(3, true)));
  const Answer answer = call(morv::tokens::encode_input(input));
  EXPECT_EQ(answer.status, morv_status_abort);
  EXPECT_EQ(answer.bytes, "Morv cannot be derived for a union: untagged unions are not handled");
}

// The output refers to the input's spans by their indices in the bridge's table.
TEST(CAbi, ExpansionComesBackAsTokensWithInputSpans) {
  TokenStream input;
  input.push(Ident("struct", Span::at(1, true)));
  input.push(Ident("Oops", Span::at(2, true)));
  input.push(Punct(';', Spacing::Alone, Span::at(3, true)));
  const Answer answer = call(morv::tokens::encode_input(input));
  ASSERT_EQ(answer.status, morv_status_tokens) << answer.bytes;
  // The wrapper's `#` at the call site comes first.
  EXPECT_EQ(answer.bytes.substr(0, 7), std::string("P\0\0\0\0#\0", 7));
  // `Oops` after `for` keeps the span of the input's name.
  EXPECT_NE(answer.bytes.find(std::string("I\x02\0\0\0\x04\0\0\0Oops", 13)), std::string::npos);
}

// The bridge's buffer with every position byte set to "not looked up", as the bridge writes the
// tokens within attributes.
std::vector<std::uint8_t> positions_not_looked_up(std::vector<std::uint8_t> buffer) {
  std::size_t i = 0;
  const auto text_length = [&](std::size_t at) {
    return static_cast<std::size_t>(buffer[at]) | static_cast<std::size_t>(buffer[at + 1]) << 8 |
           static_cast<std::size_t>(buffer[at + 2]) << 16 |
           static_cast<std::size_t>(buffer[at + 3]) << 24;
  };
  while (i < buffer.size()) {
    const std::uint8_t tag = buffer[i];
    if (tag == ')') {
      i += 1;
      continue;
    }
    buffer[i + 5] = 2;
    if (tag == 'P') {
      i += 8;
    } else if (tag == '(') {
      i += 7;
    } else {
      i += 10 + text_length(i + 6);
    }
  }
  return buffer;
}

// A compile error points at the first token of the offending attribute that has a source
// position: when the bridge left positions unknown, the core asks for them instead of guessing.
// Implementations need none, and come back the same either way.
TEST(CAbi, CompileErrorAsksForPositionsNotLookedUp) {
  const std::vector<std::uint8_t> error =
      morv::tokens::encode_input(morv::testing::lex_or_fail("#[morv(foo)] struct S;"));
  const Answer known = call(error);
  ASSERT_EQ(known.status, morv_status_tokens) << known.bytes;
  EXPECT_NE(known.bytes.find("compile_error"), std::string::npos);
  const Answer asked = call(positions_not_looked_up(error));
  EXPECT_EQ(asked.status, morv_status_needs_source_positions);
  EXPECT_FALSE(asked.bytes.empty());

  const std::vector<std::uint8_t> fine = morv::tokens::encode_input(
      morv::testing::lex_or_fail("#[morv(display = \"x {}\", 0)] struct S(u8);"));
  const Answer unknown = call(positions_not_looked_up(fine));
  ASSERT_EQ(unknown.status, morv_status_tokens) << unknown.bytes;
  EXPECT_EQ(unknown.bytes, call(fine).bytes);
}

}  // namespace
