// The lexer against what rustc 1.95 hands a procedural macro for the same text: the golden
// dumps below were taken from a proc macro that printed the tokens it received.

#include "tokens/lexer.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/text_output.hpp"
#include "tokens/dump.hpp"
#include "tokens/unicode.hpp"

namespace morv::tokens {
namespace {

// Lexes the text and returns one line per token with tab-separated columns: the kind, the text,
// the spacing of a punctuation character or `-`, and the position as line:column. Groups give an
// `open` and a `close` line around their contents.
std::string dump_of(std::string_view source) {
  auto result = lex(source);
  if (!result.ok()) {
    // The failure is recorded here with its position, and the empty string then lets the caller's
    // comparison finish without touching a missing value.
    ADD_FAILURE() << "does not lex: " << result.error().message << " at " << result.error().line
                  << ":" << result.error().column;
    return std::string();
  }
  return dump(result.value());
}

// Kind letter and text of every top-level token, blank-separated: `L:1 P:. I:foo G:(`.
std::string outline(std::string_view source) {
  auto result = lex(source);
  // An error is returned as text, so it shows up in the comparison beside the expected tokens.
  if (!result.ok()) return "error: " + result.error().message;
  std::string out;
  // The loop stays at the top level: a group adds just `G`, with neither its delimiter nor its
  // contents. Tests that care about those use `dump_of`.
  for (const TokenTree& tree : result.value()) {
    if (!out.empty()) out += ' ';
    if (const Ident* ident = tree.ident()) out += "I:" + ident->text();
    if (const Punct* punct = tree.punct()) out += std::string("P:") + punct->ch();
    if (const Literal* literal = tree.literal()) out += "L:" + literal->text();
    if (tree.group() != nullptr) out += "G";
  }
  return out;
}

TEST(Lexer, PunctuationIsJointOnlyBeforeMorePunctuation) {
  // `#` before `[`, `&` before a lifetime, `-` before a number and anything before a comment
  // or a blank are alone; a lifetime's `'` is always joint and shares the name's span.
  EXPECT_EQ(dump_of("#[a] #![b] 'a x => ..= ::<T> a+=b; &'a T $x -1 a/ /b +/*c*/= x.0.1"),
            R"dump(punct	#	alone	1:1
open	[	-	1:2
ident	a	-	1:3
close	[	-	1:2
punct	#	joint	1:6
punct	!	alone	1:7
open	[	-	1:8
ident	b	-	1:9
close	[	-	1:8
punct	'	joint	1:12
ident	a	-	1:12
ident	x	-	1:15
punct	=	joint	1:17
punct	>	alone	1:18
punct	.	joint	1:20
punct	.	joint	1:21
punct	=	alone	1:22
punct	:	joint	1:24
punct	:	joint	1:25
punct	<	alone	1:26
ident	T	-	1:27
punct	>	alone	1:28
ident	a	-	1:30
punct	+	joint	1:31
punct	=	alone	1:32
ident	b	-	1:33
punct	;	alone	1:34
punct	&	alone	1:36
punct	'	joint	1:37
ident	a	-	1:37
ident	T	-	1:40
punct	$	alone	1:42
ident	x	-	1:43
punct	-	alone	1:45
literal	1	-	1:46
ident	a	-	1:48
punct	/	alone	1:49
punct	/	alone	1:51
ident	b	-	1:52
punct	+	alone	1:54
punct	=	alone	1:60
ident	x	-	1:62
punct	.	alone	1:63
literal	0.1	-	1:64
)dump");
}

TEST(Lexer, DocCommentsBecomeDocAttributes) {
  // The text is escaped as `escape_debug` does, every character on its own (so a combining
  // mark is escaped even at the start); `////`, `/***/` and `/**/` are plain comments.
  EXPECT_EQ(dump_of("/// outer \"q\" \\ 'x'\n//! inner\n/** block */ /*! inner block */\n//// "
                    "plain\n/***/ /**/ /* /* nested */ */\n/** two\n    lines */\n///\xcc\x81"
                    "\tx\xe2\x80\x8b"
                    "\n///"),
            R"dump(punct	#	alone	1:1
open	[	-	1:1
ident	doc	-	1:1
punct	=	alone	1:1
literal	" outer \"q\" \\ \'x\'"	-	1:1
close	[	-	1:1
punct	#	alone	2:1
punct	!	alone	2:1
open	[	-	2:1
ident	doc	-	2:1
punct	=	alone	2:1
literal	" inner"	-	2:1
close	[	-	2:1
punct	#	alone	3:1
open	[	-	3:1
ident	doc	-	3:1
punct	=	alone	3:1
literal	" block "	-	3:1
close	[	-	3:1
punct	#	alone	3:14
punct	!	alone	3:14
open	[	-	3:14
ident	doc	-	3:14
punct	=	alone	3:14
literal	" inner block "	-	3:14
close	[	-	3:14
punct	#	alone	6:1
open	[	-	6:1
ident	doc	-	6:1
punct	=	alone	6:1
literal	" two\n    lines "	-	6:1
close	[	-	6:1
punct	#	alone	8:1
open	[	-	8:1
ident	doc	-	8:1
punct	=	alone	8:1
literal	"\u{301}\tx\u{200b}"	-	8:1
close	[	-	8:1
punct	#	alone	9:1
open	[	-	9:1
ident	doc	-	9:1
punct	=	alone	9:1
literal	""	-	9:1
close	[	-	9:1
)dump");
}

// The `r#` stays part of the name, also in a lifetime, where the quote is a separate character at
// the same position. `_` on its own is an identifier, not punctuation.
TEST(Lexer, RawIdentifiersAndLifetimes) {
  EXPECT_EQ(dump_of("r#type 'r#a 'static '_ _ r#async"), R"dump(ident	r#type	-	1:1
punct	'	joint	1:8
ident	r#a	-	1:8
punct	'	joint	1:13
ident	static	-	1:13
punct	'	joint	1:21
ident	_	-	1:21
ident	_	-	1:24
ident	r#async	-	1:26
)dump");
}

TEST(Lexer, NumbersStopWhereRustcStops) {
  // `1.` is a float only when no second `.` or word follows; `x.0.1` has the float `0.1`.
  EXPECT_EQ(dump_of("1..2 1.foo() 1._x 2.f32 x.0.1 1.0.0 1.e3 5..=6"),
            R"dump(literal	1	-	1:1
punct	.	joint	1:2
punct	.	alone	1:3
literal	2	-	1:4
literal	1	-	1:6
punct	.	alone	1:7
ident	foo	-	1:8
open	(	-	1:11
close	(	-	1:11
literal	1	-	1:14
punct	.	alone	1:15
ident	_x	-	1:16
literal	2	-	1:19
punct	.	alone	1:20
ident	f32	-	1:21
ident	x	-	1:25
punct	.	alone	1:26
literal	0.1	-	1:27
literal	1.0	-	1:31
punct	.	alone	1:34
literal	0	-	1:35
literal	1	-	1:37
punct	.	alone	1:38
ident	e3	-	1:39
literal	5	-	1:42
punct	.	joint	1:43
punct	.	joint	1:44
punct	=	alone	1:45
literal	6	-	1:46
)dump");
}

TEST(Lexer, EveryLiteralFormIsOneTokenAsWritten) {
  // Covers the string, byte, C string and character forms, raw strings whose contents hold a quote
  // with fewer `#` than the delimiter, suffixes, and numbers in several bases. `1.` is a float
  // here because the text ends after the dot.
  const std::vector<std::string_view> literals = {R"("s\n\"")",
                                                  R"(r"\")",
                                                  R"(r#"a"b"#)",
                                                  R"(br##"a"#b"##)",
                                                  R"(b"\xff\0")",
                                                  R"(c"\u{1F600}\xff")",
                                                  R"(cr#"y"#)",
                                                  R"(b'\x7f')",
                                                  R"(b'\'')",
                                                  R"('\u{1F600}')",
                                                  R"('\'')",
                                                  R"('"')",
                                                  "\"line\\\n  continued\"",
                                                  "\"two\nlines\"",
                                                  "'\xc3\xa9'",
                                                  R"("s"suffix)",
                                                  R"('a'b)",
                                                  "1_000u64",
                                                  "0b1010_i8",
                                                  "0o777",
                                                  "0xABCDEFu32",
                                                  "0x1e3",
                                                  "1e-5",
                                                  "1E+5f64",
                                                  "1.5e3",
                                                  "1f32",
                                                  "1.",
                                                  "00.5",
                                                  "7.0f32",
                                                  "1u",
                                                  "0",
                                                  "1__2"};
  for (const std::string_view text : literals) {
    auto result = lex(text);
    ASSERT_TRUE(result.ok()) << text << ": " << result.error().message;
    // A literal split in two, such as a suffix read as its own name, would show here; the count
    // also has to be right before `[0]` is used.
    ASSERT_EQ(result.value().size(), 1u) << text;
    const Literal* literal = result.value()[0].literal();
    ASSERT_NE(literal, nullptr) << text;
    // The text must come back unchanged: escapes are not decoded, and underscores, leading zeros
    // and suffixes are kept.
    EXPECT_EQ(literal->text(), text);
  }
}

TEST(Lexer, WordsAndPunctuation) {
  // Keywords are plain identifiers at this level, and so is a lone `_`. Letters outside ASCII form
  // words in the same way.
  EXPECT_EQ(outline("fn _ _a \xc3\xa9t\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac self Self async"),
            "I:fn I:_ I:_a I:\xc3\xa9t\xc3\xa9 I:\xe6\x97\xa5\xe6\x9c\xac I:self I:Self I:async");
  // `$` and `~` are punctuation too.
  EXPECT_EQ(outline("$ ~ @ ? ^ % ; , ."), "P:$ P:~ P:@ P:? P:^ P:% P:; P:, P:.");
  // Letters that can begin a literal, as in `b"..."` or `r"..."`, are ordinary names when no quote
  // or `#` follows.
  EXPECT_EQ(outline("b c r br cr bx"), "I:b I:c I:r I:br I:cr I:bx");
}

TEST(Lexer, GroupsNestAndTakeTheOpeningDelimitersSpan) {
  EXPECT_EQ(dump_of("f(a, [b]) {\n  {}\n}"), R"(ident	f	-	1:1
open	(	-	1:2
ident	a	-	1:3
punct	,	alone	1:4
open	[	-	1:6
ident	b	-	1:7
close	[	-	1:6
close	(	-	1:2
open	{	-	1:11
open	{	-	2:3
close	{	-	2:3
close	{	-	1:11
)");
}

// On the first line `x` follows two characters and a blank, so it is at column 4; counted in bytes
// it would be 7, as those characters take two and three bytes. On the second line the tab is
// column 1 and the `é` inside the comment counts once, which puts `z` at 12.
TEST(Lexer, SpansCountCharactersAndLines) {
  // Columns count characters, not bytes; a tab is one character; CRLF is one line end and a
  // byte order mark is not part of the text.
  EXPECT_EQ(dump_of("\xc3\xa9\xe6\x97\xa5 x\r\n\ty /* \xc3\xa9 */ z"),
            "ident\t\xc3\xa9\xe6\x97\xa5\t-\t1:1\n"
            "ident\tx\t-\t1:4\n"
            "ident\ty\t-\t2:2\n"
            "ident\tz\t-\t2:12\n");
  EXPECT_EQ(dump_of("\xef\xbb\xbfx"), "ident\tx\t-\t1:1\n");
  // Besides its position a token has an index, which starts at 1 and rises in reading order.
  auto result = lex("a b");
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result.value()[0].span().index(), 1u);
  EXPECT_EQ(result.value()[1].span().index(), 2u);
  EXPECT_TRUE(result.value()[1].span().has_source_position());
}

// `kind#`, `foo"` and `k'` look like literal prefixes, which newer Rust editions reserve. Here
// each word is a name of its own and the next character starts a new token.
TEST(Lexer, UnknownPrefixesReadAsBeforeTheirReservation) {
  EXPECT_EQ(outline("#kind#value foo\"s\" k'c' 'a#x"),
            "P:# I:kind P:# I:value I:foo L:\"s\" I:k L:'c' P:' I:a P:# I:x");
}

// A `#!` at the very start of the text begins a shebang line unless the next token is `[`; blanks
// and comments in between are skipped to find that out, even across a line end. With blanks in
// front of it, as in the last check, `#!` is plain punctuation.
TEST(Lexer, ShebangLineIsSkippedButAnInnerAttributeIsNot) {
  EXPECT_EQ(outline("#!/usr/bin/env run-cargo-script\nfn"), "I:fn");
  EXPECT_EQ(outline("#![allow(x)]"), "P:# P:! G");
  EXPECT_EQ(outline("#! // comment\n [allow(x)]"), "P:# P:! G");
  EXPECT_EQ(outline("  #!x"), "P:# P:! I:x");
}

TEST(Lexer, EmptyAndCommentOnlyInputGiveNoTokens) {
  for (const std::string_view source : {"", "  \n\t", "// c", "/* a /* b */ c */", "////"}) {
    auto result = lex(source);
    ASSERT_TRUE(result.ok()) << source;
    EXPECT_TRUE(result.value().empty()) << source;
  }
}

// A text that must not lex, with the exact message and the 1-based line and column of the first
// error.
struct ErrorCase {
  std::string_view source;
  std::string_view message;
  std::uint32_t line;
  std::uint32_t column;
};

TEST(Lexer, TextThatDoesNotLexIsAnErrorWithItsPosition) {
  // Each of these is rejected by rustc too.
  const std::vector<ErrorCase> cases = {
      {"x \"open", "unterminated double quote string", 1, 3},
      {"x\n  /* a /* b */", "unterminated block comment", 2, 3},
      {"r#\"abc\"", "unterminated raw string", 1, 1},
      {"r##x", "found invalid character; only `#` is allowed in raw string delimitation", 1, 4},
      {"'ab'", "character literal may only contain one codepoint", 1, 1},
      {"''", "empty character literal", 1, 1},
      {"'", "unterminated character literal", 1, 1},
      {"'\t'", "character constant must be escaped", 1, 2},
      {"b'\xc3\xa9'", "non-ASCII character in byte literal", 1, 3},
      {"b\"\xc3\xa9\"", "non-ASCII character in byte string literal", 1, 3},
      {"\"\\x80\"", "out of range hex escape", 1, 2},
      {"\"\\u{D800}\"", "invalid unicode character escape", 1, 2},
      {"\"\\u{110000}\"", "invalid unicode character escape", 1, 2},
      {"\"\\u{}\"", "empty unicode escape", 1, 2},
      {"\"\\q\"", "unknown character escape: `q`", 1, 2},
      {"b\"\\u{41}\"", "unicode escape in byte string", 1, 3},
      {"c\"\\0\"", "null characters in C string literals are not supported", 1, 3},
      {"\"a\rb\"", "bare CR not allowed in string, use \\r instead", 1, 3},
      {"/// a\rb", "bare CR not allowed in doc-comment", 1, 1},
      {"0x", "no valid digits found for number", 1, 1},
      {"0b102", "invalid digit for a base 2 literal", 1, 5},
      {"1e+", "expected at least one digit in exponent", 1, 2},
      {"0x1.5", "hexadecimal float literal is not supported", 1, 1},
      {"r#_", "`_` cannot be a raw identifier", 1, 1},
      {"r#self", "`self` cannot be a raw identifier", 1, 1},
      {"'r#self", "`self` cannot be a raw lifetime", 1, 1},
      {"'1a", "lifetimes cannot start with a number", 1, 1},
      {"a )", "unexpected closing delimiter: `)`", 1, 3},
      {"( ]", "mismatched closing delimiter: `]`", 1, 3},
      {"{ (\n", "this file contains an unclosed delimiter", 1, 3},
      {"\\", "unknown start of token: \\", 1, 1},
      {"a\xe2\x82\xac", "unknown start of token: \xe2\x82\xac", 1, 2},
      {"x\xc2\xa0y", "unknown start of token: \xc2\xa0", 1, 2},
      {"ok\n  \xff", "stream did not contain valid UTF-8", 2, 3},
      {"\xc0\x80", "stream did not contain valid UTF-8", 1, 1},
  };
  for (const ErrorCase& c : cases) {
    auto result = lex(c.source);
    // Fatal on purpose: reading `error()` makes sense only when lexing has failed.
    ASSERT_FALSE(result.ok()) << c.source;
    EXPECT_EQ(result.error().message, c.message) << c.source;
    EXPECT_EQ(result.error().line, c.line) << c.source;
    EXPECT_EQ(result.error().column, c.column) << c.source;
  }
}

TEST(Lexer, AnyNestingDepthLexesWithoutRecursion) {
  // Deep enough that one call per level would be likely to exhaust the stack. The walk below is a
  // loop for the same reason.
  constexpr std::size_t depth = 100'000;
  auto deep = lex(std::string(depth, '(') + "x" + std::string(depth, ')'));
  ASSERT_TRUE(deep.ok());
  // `level` points into the stream owned by `deep`, which has to stay alive during the descent.
  // After `depth` steps it has passed the last pair of parentheses and refers to the stream that
  // holds `x`.
  const TokenStream* level = &deep.value();
  for (std::size_t i = 0; i < depth; ++i) {
    ASSERT_EQ(level->size(), 1u);
    ASSERT_NE((*level)[0].group(), nullptr);
    level = &(*level)[0].group()->stream();
  }
  ASSERT_EQ(level->size(), 1u);
  EXPECT_TRUE((*level)[0].is_ident("x"));
  // A million brackets that are never closed must end in an ordinary error result.
  EXPECT_FALSE(lex(std::string(1000000, '[')).ok());
}

// The stream is built by hand, since tokens lexed from text carry a line and column. A span with
// an index alone prints as `#7`, one with a position as `2:5` without its index 3, and the call
// site by name. A group without delimiters is still shown, as `none`.
TEST(Dump, SpansWithoutALineShowTheirIndex) {
  TokenStream inner;
  inner.push(Punct(':', Spacing::Joint, Span::at(7, true)));
  TokenStream stream;
  stream.push(Group(Delimiter::None, std::move(inner), Span::call_site()));
  stream.push(Literal::from_text("1", Span::at(3, false, 2, 5)));
  EXPECT_EQ(dump(stream),
            "open\tnone\t-\tcall-site\npunct\t:\tjoint\t#7\nclose\tnone\t-\tcall-site\n"
            "literal\t1\t-\t2:5\n");
}

TEST(Unicode, Properties) {
  // `_` cannot start a word by this property, though it can continue one, so the lexer has to
  // accept names such as `_a` by a rule of its own. The combining acute U+0301 may likewise
  // continue a name but not begin it.
  EXPECT_TRUE(is_xid_start(U'a'));
  EXPECT_FALSE(is_xid_start(U'_'));
  EXPECT_FALSE(is_xid_start(U'1'));
  EXPECT_TRUE(is_xid_start(U'\u65E5'));
  EXPECT_FALSE(is_xid_start(U'\u0301'));
  EXPECT_TRUE(is_xid_continue(U'\u0301'));
  EXPECT_TRUE(is_xid_continue(U'_'));
  EXPECT_FALSE(is_xid_continue(U'\U0001F600'));
  // One past the last code point, 0x10FFFF: the lookup must answer false for values outside the
  // range.
  EXPECT_FALSE(is_xid_continue(0x110000));

  EXPECT_TRUE(is_printable(U' '));
  EXPECT_TRUE(is_printable(U'\U0001F600'));
  EXPECT_TRUE(is_printable(U'\u0301'));
  // Controls, the no-break space, the soft hyphen, zero-width and separator characters, private
  // use, a tag character and an unassigned code point are all refused.
  for (const char32_t ch : {U'\0', U'\u007F', U'\u00A0', U'\u00AD', U'\u200B', U'\u2028', U'\uFEFF',
                            U'\uE000', U'\U000E0001', char32_t{0x0378}}) {
    // The cast prints the code point as a number, which is readable even for an invisible
    // character.
    EXPECT_FALSE(is_printable(ch)) << static_cast<std::uint32_t>(ch);
  }
  EXPECT_TRUE(is_grapheme_extend(U'\u0301'));
  EXPECT_TRUE(is_grapheme_extend(U'\u200C'));
  EXPECT_FALSE(is_grapheme_extend(U'a'));
  // The zero-width space does not extend a grapheme, so it is escaped in doc comments for the
  // other reason, being unprintable.
  EXPECT_FALSE(is_grapheme_extend(U'\u200B'));
}

TEST(Lexer, NamesAreInNormalizationFormC) {
  // rustc stores identifiers and lifetimes in NFC: `e` with a combining acute becomes `é`,
  // the Kelvin sign `K`, a Hangul lead and vowel one syllable.
  EXPECT_EQ(outline("e\xcc\x81 r#e\xcc\x81 'e\xcc\x81 \xe2\x84\xaa \xe1\x84\x80\xe1\x85\xa1"),
            "I:\xc3\xa9 I:r#\xc3\xa9 P:' I:\xc3\xa9 I:K I:\xea\xb0\x80");
}

TEST(Unicode, NormalizationFormC) {
  // ASCII text is already in this form and comes back unchanged.
  EXPECT_EQ(to_nfc("plain"), "plain");
  // Marks are put in canonical order before composing: dot below (220) before dot above (230).
  EXPECT_EQ(to_nfc("s\xcc\x87\xcc\xa3"), "\xe1\xb9\xa9");
  // A mark of the same class in between blocks composition.
  EXPECT_EQ(to_nfc("a\xcc\x81\xcc\x8a"), "\xc3\xa1\xcc\x8a");
  // Excluded composites stay decomposed; Hangul LV and T compose into LVT.
  EXPECT_EQ(to_nfc("\xe0\xa5\x98"), "\xe0\xa4\x95\xe0\xa4\xbc");
  // U+AC00 followed by the final consonant U+11A8 becomes the single syllable U+AC01.
  EXPECT_EQ(to_nfc("\xea\xb0\x80\xe1\x86\xa8"), "\xea\xb0\x81");
  // A mark with no base letter before it stays where it is and does not combine with the letter
  // after it. The literal is split because a hex escape takes as many digits as follow, and
  // `\x81a` would be read as one.
  EXPECT_EQ(to_nfc("\xcc\x81"
                   "a"),
            "\xcc\x81"
            "a");
  // Text that is not valid UTF-8 is returned as it came, without an error.
  EXPECT_EQ(to_nfc("bad \xff"), "bad \xff");
}

// The second argument is a byte offset, so decoding starts after the `a`, and `length` counts the
// bytes used: four for this code point.
TEST(Unicode, DecodeRejectsMalformedUtf8) {
  const auto decoded = decode_utf8("a\xf0\x9f\x98\x80", 1);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->code_point, U'\U0001F600');
  EXPECT_EQ(decoded->length, 4u);
  // In order: a lone continuation byte, overlong forms of two and three bytes, a surrogate, a
  // value above 0x10FFFF, a cut-off sequence, a five-byte form, and a lead byte followed by
  // something other than a continuation.
  for (const std::string_view bad :
       {"\x80", "\xc0\x80", "\xe0\x80\x80", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xe6\x97",
        "\xf8\x88\x80\x80\x80", "\xc3("}) {
    EXPECT_FALSE(decode_utf8(bad, 0).has_value()) << bad;
  }
  // An offset equal to the length gives no result, so a caller can use that to detect the end of
  // the text.
  EXPECT_FALSE(decode_utf8("a", 1).has_value());
  morv::String out;
  // The function adds to the string and does not replace it: two calls leave four bytes and then
  // two.
  append_utf8(out, U'\U0001F600');
  append_utf8(out, U'\u00E9');
  EXPECT_EQ(out, "\xf0\x9f\x98\x80\xc3\xa9");
}

}  // namespace
}  // namespace morv::tokens
