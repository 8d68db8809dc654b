/*
 * Checks the byte codec for token streams in both directions, comparing results with exact bytes
 * or with a text listing made by describe. Input buffers can be encoded and decoded, and their
 * records carry an origin byte after the span index; the output encoding has no such byte and is
 * checked by its bytes alone. Malformed and cut-off buffers must come back as errors, and nesting
 * of any depth must pass through. The helpers sample and nested supply the streams and buffers
 * that the larger tests use.
 */
#include "tokens/wire.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "support/text_output.hpp"

namespace morv::tokens {
namespace {

using Bytes = std::vector<std::uint8_t>;

// One line per token, groups bracketed, with every property the codec carries.
void describe(const TokenStream& stream, std::string& out) {
  for (const TokenTree& tree : stream) {
    const Span span = tree.span();
    // The sign tells whether the span has a source position, so the call site, with index 0 and no
    // position, is listed as `@0-`.
    const std::string where = std::to_string(span.index()) + (span.has_source_position() ? "+" : "-");
    if (const Group* group = tree.group()) {
      out += "open " + std::to_string(static_cast<int>(group->delimiter())) + " @" + where + "\n";
      // Recurses once per level, so this listing suits shallow streams; the deep nesting test
      // compares bytes instead.
      describe(group->stream(), out);
      out += "close\n";
    } else if (const Ident* ident = tree.ident()) {
      out += "ident " + ident->text() + " @" + where + "\n";
    } else if (const Punct* punct = tree.punct()) {
      out += std::string("punct ") + punct->ch() +
             (punct->spacing() == Spacing::Joint ? " joint" : " alone") + " @" + where + "\n";
    } else if (const Literal* literal = tree.literal()) {
      out += "literal " + literal->text() + " @" + where + "\n";
    }
  }
}

std::string describe(const TokenStream& stream) {
  std::string out;
  describe(stream, out);
  return out;
}

Span at(std::uint32_t index, bool positioned = true) { return Span::at(index, positioned); }

TokenStream group_of(Delimiter delimiter, Span span, TokenStream inner) {
  TokenStream out;
  out.push(Group(delimiter, std::move(inner), span));
  return out;
}

// `struct r#S<'a> { f : [u8; 2], }` with an invisible group, a span without a source position
// and the call site among the spans.
TokenStream sample() {
  // Built from the inside out, because a group takes its finished contents. The indexes do not
  // rise in reading order: `>` has 12 while the later `f` has 6, so a codec that renumbered spans
  // by position would be noticed.
  TokenStream array;
  array.push(Ident("u8", at(9)));
  array.push(Punct(';', Spacing::Alone, at(10)));
  array.push(Literal::from_text("2", at(11)));
  TokenStream body;
  body.push(Ident("f", at(6)));
  body.push(Punct(':', Spacing::Alone, at(7)));
  body.append(group_of(Delimiter::Bracket, at(8), std::move(array)));
  body.push(Punct(',', Spacing::Alone, Span::call_site()));
  TokenStream out;
  out.push(Ident("struct", at(1)));
  out.push(Ident("r#S", at(2, false)));
  out.push(Punct('<', Spacing::Alone, at(3)));
  // A lifetime is two tokens, a joint `'` followed by an identifier.
  out.push(Punct('\'', Spacing::Joint, at(4)));
  out.push(Ident("a", at(5)));
  out.push(Punct('>', Spacing::Alone, at(12)));
  out.append(group_of(Delimiter::Brace, at(13), group_of(Delimiter::None, at(14), std::move(body))));
  out.append(group_of(Delimiter::Parenthesis, at(15), TokenStream()));
  return out;
}

TEST(Wire, InputRoundTripKeepsEveryProperty) {
  const TokenStream stream = sample();
  auto decoded = decode_input(encode_input(stream));
  ASSERT_TRUE(decoded.ok()) << decoded.error().message;
  EXPECT_EQ(describe(decoded.value()), describe(stream));
  // The literal text also pins the listing itself. If describe dropped a property, both sides of
  // the comparison above would lose it alike and still match.
  EXPECT_EQ(describe(decoded.value()),
            "ident struct @1+\nident r#S @2-\npunct < alone @3+\npunct ' joint @4+\n"
            "ident a @5+\npunct > alone @12+\nopen 1 @13+\nopen 3 @14+\nident f @6+\n"
            "punct : alone @7+\nopen 2 @8+\nident u8 @9+\npunct ; alone @10+\n"
            "literal 2 @11+\nclose\npunct , alone @0-\nclose\nclose\nopen 0 @15+\nclose\n");
}

// The format has no header or token count, so zero bytes are already a complete stream.
TEST(Wire, EmptyBufferIsEmptyStream) {
  auto decoded = decode_input({});
  ASSERT_TRUE(decoded.ok());
  EXPECT_TRUE(decoded.value().empty());
}

TEST(Wire, OutputLayout) {
  TokenStream inner;
  inner.push(Literal::from_text("\"m\"", Span::call_site()));
  TokenStream stream;
  stream.push(Ident("x", at(258)));
  stream.push(Punct(':', Spacing::Joint, at(1)));
  stream.append(group_of(Delimiter::Parenthesis, at(2), std::move(inner)));
  // A literal made from a value crosses as the value, so that rustc does the escaping.
  stream.push(Literal::string("a\"b", at(3)));
  // Each record is a letter, the span index in four bytes with the lowest first, then its payload.
  // Index 258 is 2 + 1 * 256, hence 2, 1, 0, 0. Text is preceded by its length in the same
  // four-byte form. A group stores its delimiter after the index, then its tokens, and ends with a
  // bare `)`.
  const Bytes expected = {'I', 2, 1, 0, 0, 1, 0, 0, 0, 'x',                   //
                          'P', 1, 0, 0, 0, ':', 1,                             //
                          '(', 2, 0, 0, 0, 0,                                  //
                          'L', 0, 0, 0, 0, 3, 0, 0, 0, '"', 'm', '"', ')',    //
                          'S', 3, 0, 0, 0, 3, 0, 0, 0, 'a', '"', 'b'};        //
  EXPECT_EQ(Bytes(encode_output(stream)), expected);
  // The bridge's own encoding never has string values: the escaped text goes instead.
  TokenStream value;
  value.push(Literal::string("a\"b", at(3)));
  // The three-character value gains two quotes and a backslash when escaped, so the length is 6
  // and the record is an `L` rather than an `S`. The 1 after the index is the origin byte.
  const Bytes as_input = {'L', 3, 0, 0, 0, 1, 6, 0, 0, 0, '"', 'a', '\\', '"', 'b', '"'};
  EXPECT_EQ(Bytes(encode_input(value)), as_input);
}

// A position the bridge did not look up (2) counts as one, and the decoder says it met one.
TEST(Wire, PositionNotLookedUpCountsAsOneAndIsReported) {
  // Starts as true so that the check below proves the decoder clears the flag when it meets only
  // origins 0 and 1. The second decode then starts from false and must set it.
  bool unknown = true;
  auto known = decode_input(Bytes{'I', 1, 0, 0, 0, 1, 1, 0, 0, 0, 'x',  //
                                  'I', 2, 0, 0, 0, 0, 1, 0, 0, 0, 'y'},
                            &unknown);
  ASSERT_TRUE(known.ok()) << known.error().message;
  EXPECT_FALSE(unknown);
  auto decoded = decode_input(Bytes{'I', 1, 0, 0, 0, 2, 1, 0, 0, 0, 'x'}, &unknown);
  ASSERT_TRUE(decoded.ok()) << decoded.error().message;
  EXPECT_TRUE(unknown);
  EXPECT_EQ(describe(decoded.value()), "ident x @1+\n");
}

// The name serves both as the suffix of the generated test and as the printed parameter, so it
// must be unique and made of characters that GoogleTest accepts in test names.
struct MalformedCase {
  const char* name;
  Bytes buffer;

  // GoogleTest finds this by argument-dependent lookup and prints the name in place of the
  // object's raw bytes.
  friend void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.name; }
};

class WireMalformed : public testing::TestWithParam<MalformedCase> {};

TEST_P(WireMalformed, IsAnErrorNotAFault) {
  auto decoded = decode_input(GetParam().buffer);
  ASSERT_FALSE(decoded.ok());
  EXPECT_NE(decoded.error().message.find("malformed token buffer"), std::string::npos)
      << decoded.error().message;
}

// Values just past a valid range are covered: origin 3, spacing 2 and delimiter 4. HugeTextLength
// claims 4294967295 bytes after a 10-byte prefix; an end computed in 32 bits would wrap to 9 and
// seem to lie inside the buffer.
INSTANTIATE_TEST_SUITE_P(
    Cases, WireMalformed,
    testing::Values(
        MalformedCase{"UnknownRecord", {'?'}},
        MalformedCase{"TruncatedSpan", {'I', 1, 0}},
        MalformedCase{"MissingOriginByte", {'I', 1, 0, 0, 0}},
        MalformedCase{"BadOriginByte", {'I', 1, 0, 0, 0, 3, 1, 0, 0, 0, 'x'}},
        MalformedCase{"TextBeyondEnd", {'L', 1, 0, 0, 0, 1, 5, 0, 0, 0, '1'}},
        MalformedCase{"HugeTextLength", {'L', 1, 0, 0, 0, 1, 0xff, 0xff, 0xff, 0xff, '1'}},
        MalformedCase{"EmptyIdent", {'I', 1, 0, 0, 0, 1, 0, 0, 0, 0}},
        MalformedCase{"BadSpacing", {'P', 1, 0, 0, 0, 1, ':', 2}},
        MalformedCase{"ControlCharacterPunct", {'P', 1, 0, 0, 0, 1, '\n', 0}},
        MalformedCase{"NonAsciiPunct", {'P', 1, 0, 0, 0, 1, 0xc3, 0}},
        MalformedCase{"BadDelimiter", {'(', 1, 0, 0, 0, 1, 4, ')'}},
        MalformedCase{"CloseWithoutOpen", {')'}},
        MalformedCase{"UnclosedGroup", {'(', 1, 0, 0, 0, 1, 0}},
        // Output-only record: the bridge never sends string values.
        MalformedCase{"StringValueInInput", {'S', 1, 0, 0, 0, 1, 1, 0, 0, 0, 'x'}}),
    [](const testing::TestParamInfo<MalformedCase>& info) { return info.param.name; });

TEST(Wire, OnlyCutsBetweenTopLevelTokensDecode) {
  const TokenStream stream = sample();
  const Bytes whole = encode_input(stream);
  std::vector<std::size_t> boundaries;
  TokenStream leading;
  for (const TokenTree& tree : stream) {
    // The encoded size of the tokens before this one is the offset where it starts. The first
    // boundary is 0, the empty prefix.
    boundaries.push_back(encode_input(leading).size());
    leading.push(tree);
  }
  for (std::size_t length = 0; length < whole.size(); ++length) {
    const Bytes prefix(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
    const bool at_boundary =
        std::find(boundaries.begin(), boundaries.end(), length) != boundaries.end();
    // A cut between two tokens inside a group must fail too, because the group around them is left
    // open.
    EXPECT_EQ(decode_input(prefix).ok(), at_boundary) << "prefix of " << length << " bytes";
  }
}

Bytes nested(std::size_t depth) {
  Bytes buffer;
  // Each level costs seven bytes to open and one to close, so depth 1025 gives 8200 bytes.
  for (std::size_t i = 0; i < depth; ++i) buffer.insert(buffer.end(), {'(', 1, 0, 0, 0, 1, 2});
  buffer.insert(buffer.end(), depth, ')');
  return buffer;
}

// The parser reports nesting that is too deep; the codec must carry any depth to it, without
// recursion on the way in, out or when the stream is released.
TEST(Wire, AnyNestingDepthDecodes) {
  for (const std::size_t depth : {std::size_t{1025}, std::size_t{100'000}}) {
    const Bytes buffer = nested(depth);
    auto decoded = decode_input(buffer);
    ASSERT_TRUE(decoded.ok()) << depth;
    EXPECT_EQ(Bytes(encode_input(decoded.value())), buffer) << depth;
  }
  Bytes unclosed = nested(100'000);
  // Only the outermost group stays open, so the error comes after the other levels have been read,
  // and the deep partial result must be released on the failure path as well.
  unclosed.pop_back();
  auto refused = decode_input(unclosed);
  ASSERT_FALSE(refused.ok());
  EXPECT_TRUE(refused.error().message.starts_with("malformed token buffer: a group is not closed"))
      << refused.error().message;
}

}  // namespace
}  // namespace morv::tokens
