// Attributes read as meta items, literal kinds and values, node spans.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "support/syntax_support.hpp"
#include "syntax/meta.hpp"
#include "tokens/token_stream.hpp"

namespace morv::syntax {
namespace {

using testing::describe;
using testing::tokens_of;

// The first outer attribute of `#[...] struct S;`.
Attribute attribute_of(const std::string& attr) {
  // The newline matters for a doc comment: /// runs to the end of its line and would otherwise
  // swallow the struct.
  TypeDefinition def = testing::parse_or_fail(attr + "\nstruct S;");
  if (def.attrs.empty()) {
    // ADD_FAILURE records the failure without returning, as the ASSERT macros cannot be used in a
    // function that returns a value. The empty #[] returned next keeps the caller from indexing an
    // empty list.
    ADD_FAILURE() << "no attribute in " << attr;
    return Attribute{tokens::Punct('#', tokens::Spacing::Alone, {}),
                     tokens::Group(tokens::Delimiter::Bracket, {}, {})};
  }
  return def.attrs[0];
}

std::string read(const std::string& attr) {
  // A refused attribute comes back as an empty optional and is turned into the word "nothing", so
  // one table can hold both accepted and refused input.
  morv::Optional<MetaItem> item = read_meta_item(attribute_of(attr));
  return item ? describe(*item) : "nothing";
}

// The source of one attribute and the text read should give for it.
struct MetaCase {
  const char* attr;
  const char* expected;
};

TEST(SyntaxMeta, AttributesReadAsMetaItemsOrNothing) {
  // One bad item refuses the whole attribute at whatever depth it sits, so a(-) inside morv gives
  // nothing instead of a shorter list. One trailing comma is allowed, but a lone, leading or
  // doubled comma is not. The words true and false depend on what follows: before an = they are
  // names, alone they are bool literals, and before parentheses they are refused. An empty list
  // stays distinct from a bare word, so cause() and cause print differently.
  const MetaCase cases[] = {
      // Bare words, lists and name-value pairs.
      {"#[cause]", "cause"},
      {"#[r#cause]", "r#cause"},
      {"#[cause()]", "cause()"},
      {"#[cause(x)]", "cause(x)"},
      {"#[cause = \"text\"]", "cause = str \"text\""},
      {"#[cause = 1]", "cause = int 1"},
      {"#[morv(display = \"x\")]", "morv(display = str \"x\")"},
      {"#[morv(cause,)]", "morv(cause)"},
      {"#[morv(cause, display = \"x\")]", "morv(cause, display = str \"x\")"},
      {"#[morv(x = 1, y(z))]", "morv(x = int 1, y(z))"},
      {"#[morv(a(b(c(d = 'x'))), e())]", "morv(a(b(c(d = char 'x'))), e())"},
      {"#[morv(\"cause\", 1, 2.5, b'x', b\"y\", true, false)]",
       "morv(str \"cause\", int 1, float 2.5, byte b'x', bytestr b\"y\", bool true, bool false)"},
      {"#[morv(true = 1, false = \"x\", true)]", "morv(true = int 1, false = str \"x\", bool true)"},
      {"#[morv(false(x))]", "nothing"},
      {"#[morv(self, crate, r#type, struct = \"k\")]", "morv(self, crate, r#type, struct = str \"k\")"},
      {"#[doc = r#\"raw\"#]", "doc = str r#\"raw\"#"},
      {"/// A doc comment.", "doc = str \" A doc comment.\""},
      // Paths that are not one plain identifier.
      {"#[morv::x(display = \"a\")]", "nothing"},
      {"#[::morv(display = \"a\")]", "nothing"},
      // Other delimiters and trailing tokens.
      {"#[morv[display = \"a\"]]", "nothing"},
      {"#[morv{display = \"a\"}]", "nothing"},
      {"#[morv(a) b]", "nothing"},
      {"#[morv(a)(b)]", "nothing"},
      {"#[morv b]", "nothing"},
      // Values that are not one literal.
      {"#[morv = text]", "nothing"},
      {"#[morv = -1]", "nothing"},
      {"#[morv = 1 2]", "nothing"},
      {"#[morv =]", "nothing"},
      {"#[morv == 1]", "nothing"},
      {"#[morv(display = text)]", "nothing"},
      {"#[morv(display = -1)]", "nothing"},
      {"#[morv(display = \"a\" \"b\")]", "nothing"},
      {"#[morv(display =)]", "nothing"},
      // Empty items and missing commas.
      {"#[morv(,)]", "nothing"},
      {"#[morv(, a)]", "nothing"},
      {"#[morv(a,, b)]", "nothing"},
      {"#[cause(a b)]", "nothing"},
      {"#[morv(\"a\" b)]", "nothing"},
      {"#[morv(a() b)]", "nothing"},
      // Items that begin with anything but a literal or an identifier.
      {"#[morv(-1)]", "nothing"},
      {"#[morv('a)]", "nothing"},
      {"#[morv((a))]", "nothing"},
      {"#[morv(a::b)]", "nothing"},
      {"#[morv(a[b])]", "nothing"},
      {"#[morv(a = b)]", "nothing"},
      {"#[morv(a(-))]", "nothing"},
  };
  for (const MetaCase& c : cases) EXPECT_EQ(read(c.attr), c.expected) << c.attr;
}

TEST(SyntaxMeta, InvisibleGroupsAreLookedThrough) {
  // NONE!(...) in these sources stands for an invisible group. Its content is read as if written
  // in place, so NONE!(a, b), c gives three sibling items. Looking through the group does not
  // relax the grammar: -1 inside one is still two tokens and not a literal, and a::b is still not
  // a plain identifier.
  const MetaCase cases[] = {
      {"#[NONE!(morv(display = \"x\"))]", "morv(display = str \"x\")"},
      {"#[NONE!(morv)(NONE!(cause), x = NONE!(1))]", "morv(cause, x = int 1)"},
      {"#[doc = NONE!(\"from a macro\")]", "doc = str \"from a macro\""},
      {"#[morv(NONE!(a, b), c)]", "morv(a, b, c)"},
      {"#[morv = NONE!(-1)]", "nothing"},
      {"#[NONE!(a::b)]", "nothing"},
  };
  for (const MetaCase& c : cases) EXPECT_EQ(read(c.attr), c.expected) << c.attr;
}

TEST(SyntaxMeta, NamesKeepTheirSpansAndNodesPrintBack) {
  morv::Optional<MetaItem> list = read_meta_item(attribute_of("#[morv(display = \"x\", 1)]"));
  ASSERT_TRUE(list);
  // Columns count from 1, so the name after #[ is at 3. Counting on in the same text puts the
  // string "x" at 18 and the literal 1 at 23, the numbers checked below.
  EXPECT_EQ(list->name.span().column(), 3u);
  EXPECT_EQ(testing::spaced(to_tokens(*list)), "morv ( display = \"x\" , 1 )");
  // The span of an item is that of its name, the first token it prints.
  EXPECT_EQ(node_span(*list), list->name.span());
  EXPECT_EQ(testing::spaced(to_tokens(list->nested[0])), "display = \"x\"");
  EXPECT_EQ(node_span(list->nested[1]).column(), 23u);
  // The value is optional and is dereferenced on the next line, so its presence is asserted first.
  ASSERT_TRUE(list->nested[0].meta()->value);
  EXPECT_EQ(node_span(*list->nested[0].meta()->value).column(), 18u);
}

TEST(SyntaxMeta, NodeSpanIsTheFirstTreeWithASourcePosition) {
  // The flag passed to Span::at tells whether the span has a position in the source. The search
  // must skip this one and settle on the group's span after it.
  const tokens::Span none = tokens::Span::at(5, false);
  const tokens::Span real = tokens::Span::at(6, true);
  tokens::TokenStream stream;
  stream.push(tokens::Ident("a", none));
  stream.push(tokens::Group(tokens::Delimiter::Parenthesis, tokens_of("b"), real));
  EXPECT_EQ(node_span(stream), real);
  tokens::TokenStream without;
  without.push(tokens::Ident("a", none));
  // With no positioned tree, or with no tree at all as in the next check, the result falls back to
  // the call site.
  EXPECT_TRUE(node_span(without).is_call_site());
  EXPECT_TRUE(node_span(tokens::TokenStream()).is_call_site());
}

// Nesting lists deeper than the parser's bound reads as nothing rather than recursing on.
TEST(SyntaxMeta, DeepListsAreBounded) {
  // Builds the list from the inside out in a loop, so making the input does not itself recurse. A
  // depth of 2 gives a() after the first pass and a(a()) after the second, which is then put into
  // the brackets of an attribute.
  auto nested = [](std::size_t depth) {
    tokens::TokenStream inner;
    for (std::size_t i = 0; i < depth; ++i) {
      tokens::TokenStream level;
      level.push(tokens::Ident("a", {}));
      level.push(tokens::Group(tokens::Delimiter::Parenthesis, std::move(inner), {}));
      inner = std::move(level);
    }
    return Attribute{tokens::Punct('#', tokens::Spacing::Alone, {}),
                     tokens::Group(tokens::Delimiter::Bracket, std::move(inner), {})};
  };
  // The two depths lie on either side of the bound without naming it: 1000 levels must still be
  // read and 100000 must be refused.
  EXPECT_TRUE(read_meta_item(nested(1000)));
  EXPECT_FALSE(read_meta_item(nested(100000)));
}

// The text of one literal and the kind it must be classified as.
struct LitCase {
  const char* text;
  Lit::Kind kind;
};

TEST(SyntaxMeta, LiteralKinds) {
  using K = Lit::Kind;
  // Rows worth care are the look-alikes. 1f32 is a float by its suffix, but in 0x1f32 the same
  // letters are hex digits, so it is an integer. An integer must fit 64 bits: 18446744073709551615
  // is the largest, and one more is Verbatim, as is the same value written
  // 0x1_0000_0000_0000_0000. The limit is on the value and not the suffix, so 1i128 is still Int,
  // and it does not apply to floats. C strings and text that is no literal are Verbatim too.
  const LitCase cases[] = {
      {"\"s\"", K::Str},         {"r\"s\"", K::Str},          {"r##\"s\"##", K::Str},
      {"\"s\"suffix", K::Str},   {"b\"s\"", K::ByteStr},      {"br\"s\"", K::ByteStr},
      {"br#\"s\"#", K::ByteStr}, {"b'x'", K::Byte},           {"b'\\n'", K::Byte},
      {"'x'", K::Char},          {"'\\u{1F600}'", K::Char},   {"c\"s\"", K::Verbatim},
      {"cr\"s\"", K::Verbatim},  {"1", K::Int},               {"1_000", K::Int},
      {"0x1f", K::Int},          {"0x1f32", K::Int},          {"0o17", K::Int},
      {"0b1010", K::Int},        {"1u8", K::Int},             {"0_1", K::Int},
      {"1i128", K::Int},         {"0xFF_usize", K::Int},      {"18446744073709551615", K::Int},
      {"18446744073709551616", K::Verbatim},                  {"0x1_0000_0000_0000_0000", K::Verbatim},
      {"1.0", K::Float},         {"1.", K::Float},            {"1e3", K::Float},
      {"1E-3", K::Float},        {"1f32", K::Float},          {"1f64", K::Float},
      {"1.5e-3_f64", K::Float},  {"1_000.5", K::Float},       {"99999999999999999999.0", K::Float},
      {"", K::Verbatim},         {"x", K::Verbatim},
  };
  for (const LitCase& c : cases) {
    EXPECT_EQ(classify_literal(tokens::Literal::from_text(c.text, {})), c.kind) << c.text;
  }
}

TEST(SyntaxMeta, IntegerLiteralValues) {
  // Underscores and suffixes do not count towards the value: 0b1_01u64 is binary 101, which is 5.
  // 0x1f32 is read wholly as hex, giving 7986. A leading zero does not mean octal, so 007 is 7.
  // The last row is the largest 64-bit value and would expose an overflow while digits are added
  // up.
  const std::pair<const char*, std::uint64_t> cases[] = {
      {"1", 1},       {"0x1", 1},      {"0o1", 1},     {"0b1", 1},
      {"1u8", 1},     {"0_1", 1},      {"1_0", 10},    {"0x1f", 31},
      {"0x1f32", 0x1f32},              {"0b1_01u64", 5},
      {"007", 7},     {"18446744073709551615", 18446744073709551615u},
  };
  for (const auto& [text, value] : cases) {
    // The kind is set by hand, so a fault in classify_literal cannot hide or cause a failure here.
    const Lit lit{Lit::Kind::Int, tokens::Literal::from_text(text, {})};
    EXPECT_EQ(integer_literal_value(lit), value) << text;
  }
}

}  // namespace
}  // namespace morv::syntax
