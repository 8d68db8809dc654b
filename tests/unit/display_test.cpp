// The display side: which variants' attributes give a display implementation, the arms they
// give, and the first mistake in them as one compile error at the offending token.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "lib/display_body.hpp"
#include "lib/expand.hpp"
#include "structure/structure.hpp"
#include "support/render.hpp"
#include "syntax/parse.hpp"

namespace morv {
namespace {

using testing::lex_or_fail;
using testing::spaced;
using tokens::TokenStream;

// "error: <message> @L:C" for a compile error (after checking that its fixed tokens share one
// span and the message keeps the call site), else the spaced tokens.
std::string render_outcome(const TokenStream& out) {
  // An error is exactly four top-level trees: the `compile_error` name, `!`, one parenthesised
  // group and `;`. Testing the count first keeps the fixed indexes below in range, and output of
  // another shape goes straight to plain spaced text.
  if (out.size() != 4 || !out[0].is_ident("compile_error")) return spaced(out);
  // The name's span serves twice: the other fixed tokens are compared with it, and its line and
  // column end up in the result.
  tokens::Span span = out[0].span();
  const tokens::Group* parens = out[2].group();
  // The order of these tests matters. `parens` is null when the third tree is not a group, so that
  // is ruled out before its span is read, and the group must hold exactly one tree before `[0]` is
  // used. The message literal is held to the call-site span, not to the span the fixed tokens
  // share.
  if (!out[1].is_punct('!') || parens == nullptr || !out[3].is_punct(';') ||
      out[1].span() != span || parens->span() != span || out[3].span() != span ||
      parens->stream().size() != 1 || parens->stream()[0].literal() == nullptr ||
      !parens->stream()[0].span().is_call_site()) {
    // The broken shape is returned as text instead of being reported here, so the caller's own
    // comparison fails and prints the tokens.
    return "malformed compile error: " + spaced(out);
  }
  return "error: " + parens->stream()[0].literal()->string_value() + " @" +
         std::to_string(span.line()) + ":" + std::to_string(span.column());
}

// The display body of a one-line definition: "none", the spaced arms, or the error.
std::string display_of(const std::string& source) {
  // A source that does not parse yields a text that equals no expected value in the tables, so a
  // typo in a test source shows up as a mismatch with the parser's message.
  auto parsed = syntax::parse_type_definition(lex_or_fail(source));
  if (!parsed.ok()) return "(no parse: " + parsed.error().message + ")";
  structure::Structure view = structure::build_structure(parsed.value());
  // The generator is called directly, not through `expand_derive`, so the result holds the match
  // arms alone, without the impl and constant around them. It has three outcomes, tested in this
  // order: an error, success with an empty optional, and success with tokens.
  auto body = display_body(view);
  if (!body.ok()) return render_outcome(std::move(body).error().into_tokens());
  // Success without a body means that no display implementation is wanted, which is different from
  // an empty list of arms.
  if (!body.value()) return "none";
  return spaced(*body.value());
}

// Where the `occurrence`-th (1-based) `word` of a one-line source starts, as "@1:C".
std::string at(const std::string& source, const std::string& word, int occurrence = 1) {
  // `npos` marks that nothing has been found yet and makes the first search begin at offset 0.
  std::size_t pos = std::string::npos;
  // Later rounds resume one character after the previous hit. The source must contain at least
  // `occurrence` matches, because a failed search puts `pos` back to `npos` and the next round
  // would start over from the beginning.
  for (int k = 0; k < occurrence; ++k) pos = source.find(word, pos == std::string::npos ? 0 : pos + 1);
  // The 0-based byte offset becomes a 1-based column. Columns count characters, so the two agree
  // only for ASCII sources such as the ones used here. For `#[morv()] struct S;` the word `morv`
  // is at offset 2, giving `@1:3`.
  return " @1:" + std::to_string(pos + 1);
}

// One row of a table: a source and what `display_of` must return for it. Rows that expect "none"
// or arms leave `word` empty, and then no position is added to `expected`.
struct Case {
  std::string source;
  std::string expected;  // "none", the arms, or "error: <message>" (the span is added below)
  std::string word = {};  // the token the error points at
  // Needed when the offending token repeats an earlier one, as with a second `morv` attribute on
  // the same variant.
  int occurrence = 1;
};

// The position is worked out from the source text, so a row can be edited without recounting
// columns. The search is plain text: to reach the argument `y` in `display = "m", y)` a row gives
// `y)`, which is at column 23, since a bare `y` would match the end of `display` at column 14.
void check(const Case& c) {
  std::string expected = c.expected;
  if (!c.word.empty()) expected += at(c.source, c.word, c.occurrence);
  // A non-fatal check, so the remaining rows of a table still run after a mismatch; the source is
  // printed to tell which row failed.
  EXPECT_EQ(display_of(c.source), expected) << c.source;
}

// Carries the `error: ` prefix that `render_outcome` adds but no position, which `check` appends
// from the row's `word`.
const std::string kBegin =
    "error: Morv attribute must begin `display = \"\"` to control the Display message.";

// Binding numbers restart in each variant, so `_0` in `Io` and `value` in `Bad` both become
// `__binding_0`. Both arms return, which leaves the final `write !` with the default message
// unreachable and explains the `allow` on the function.
TEST(DisplayImplementation, EnumWithMessagesFollowsTheErrorTrait) {
  const std::string source =
      "enum MyError { #[morv(display = \"io error: {}\", _0)] Io(#[cause] io::Error), "
      "#[morv(display = \"bad value {}\", value)] Bad { value: u32, backtrace: Backtrace } }";
  std::string out = spaced(expand_derive(lex_or_fail(source)));
  const std::string display =
      "# [ allow ( non_upper_case_globals , non_local_definitions ) ] # [ doc ( hidden ) ] "
      "const _DERIVE_morvane_core_fmt_Display_FOR_MyError : ( ) = { "
      "impl :: morvane :: _core :: fmt :: Display for MyError { "
      "# [ allow ( unreachable_code ) ] "
      "fn fmt ( & self , f : & mut :: morvane :: _core :: fmt :: Formatter ) -> :: morvane :: "
      "_core :: fmt :: Result { match * self { "
      "MyError :: Io ( ref __binding_0 , ) => { return write ! ( f , \"io error: {}\" , "
      "__binding_0 ) } "
      "MyError :: Bad { value : ref __binding_0 , backtrace : ref __binding_1 , } => { return "
      "write ! ( f , \"bad value {}\" , __binding_0 ) } "
      "} write ! ( f , \"An error has occurred.\" ) } } } ;";
  // Without this guard a short output would make the unsigned subtraction below wrap round, and
  // `substr` would throw instead of giving a readable failure.
  ASSERT_GE(out.size(), display.size());
  // Comparing the tail pins two things at once: the text of the display implementation and that
  // nothing follows it.
  EXPECT_EQ(out.substr(out.size() - display.size()), display);
  // Equal positions mean that the first constant in the output is the error trait's, so the
  // display constant comes second.
  EXPECT_EQ(out.find("const _DERIVE_morvane_Morv_FOR_MyError"), out.find("const "));
}

// Using `name` in the message adds no `Display` bound for `T`: the impl repeats the bounds the
// user wrote and drops the default `= u8`. The constant's name loses the leading underscore of
// `_MyError`, while the impl itself keeps it.
TEST(DisplayImplementation, GenericStructGetsNoExtraBounds) {
  std::string out = spaced(expand_derive(lex_or_fail(
      "#[morv(display = \"{}\", name)] struct _MyError<'a, T: Debug = u8> where T: Clone "
      "{ name: &'a str, value: T }")));
  EXPECT_NE(out.find("const _DERIVE_morvane_core_fmt_Display_FOR_MyError : ( ) = { impl < 'a , T "
                     ": Debug > :: morvane :: _core :: fmt :: Display for _MyError < 'a , T > "
                     "where T : Clone {"),
            std::string::npos)
      << out;
  // Both fields are bound although the message uses one of them, so the numbering follows the
  // field's place in the struct, not its place among the arguments.
  EXPECT_NE(out.find("match * self { _MyError { name : ref __binding_0 , value : ref __binding_1 "
                     ", } => { return write ! ( f , \"{}\" , __binding_0 ) } }"),
            std::string::npos)
      << out;
}

// `render_outcome` accepts an error only when the output has exactly four trees, so this also
// proves that no error-trait implementation is emitted beside it. A struct is named as its own
// variant, hence `S::S`. The unknown `nope` starts at offset 23, so the error is at column 24.
TEST(DisplayImplementation, AnErrorIsTheWholeOutput) {
  const std::string source = "#[morv(display = \"{}\", nope)] struct S { x: u8 }";
  EXPECT_EQ(render_outcome(expand_derive(lex_or_fail(source))),
            "error: Couldn't find field `nope` in `S::S`" + at(source, "nope"));
}

// The first argument goes into `write !` exactly as written, including `42`, `true` and the raw
// string, so its type is not checked here. For a single struct, a bare `#[morv]` or a second
// display attribute ends in "none", while a parenthesised list that fails to begin with the
// display pair is an error.
TEST(DisplayAttributeLookup, Cases) {
  const Case cases[] = {
      {"struct S;", "none"},
      {"#[doc = \"d\"] #[allow(unused)] struct S;", "none"},
      {"#[morv(display = \"x\")] struct S;", "S => { return write ! ( f , \"x\" ) }"},
      {"#[morv(display = \"x\",)] struct S(u8);",
       "S ( ref __binding_0 , ) => { return write ! ( f , \"x\" ) }"},
      {"#[morv(display = 42)] struct S;", "S => { return write ! ( f , 42 ) }"},
      {"#[morv(display = true)] struct S;", "S => { return write ! ( f , true ) }"},
      {"#[morv(display = r\"x\")] struct S;", "S => { return write ! ( f , r\"x\" ) }"},
      // Errors met only while deciding whether a display implementation is wanted are dropped.
      {"#[morv] struct S;", "none"},
      {"#[morv = \"x\"] struct S;", "none"},
      {"#[morv(display = \"a\")] #[morv(display = \"b\")] struct S;", "none"},
      {"#[morv(display = \"x\")] enum E { A }", "none"},
      {"enum E {}", "none"},
      // Attributes that read as nothing are passed over, whatever their name.
      {"#[morv::x(display = \"a\")] struct S;", "none"},
      {"#[::morv(display = \"a\")] struct S;", "none"},
      {"#[morv[display = \"a\"]] struct S;", "none"},
      {"#[morv{display = \"a\"}] struct S;", "none"},
      {"#[morv(display = text)] struct S;", "none"},
      {"#[morv(display = -1)] struct S;", "none"},
      {"#[morv(display = \"a\" \"b\")] struct S;", "none"},
      {"#[morv(, display = \"a\")] struct S;", "none"},
      {"#[Morv(display = \"a\")] #[r#morv(display = \"b\")] struct S;", "none"},
      {"#[morv(display = \"a\")] #[morv::x] #[morv[x]] #[morv(display = b)] struct S;",
       "S => { return write ! ( f , \"a\" ) }"},
      // Any list named morv counts as a display attribute.
      {"#[morv()] struct S;", "error: Expected at least one argument to morv attribute", "morv"},
      {"#[morv(cause)] struct S;", kBegin, "morv"},
  };
  for (const Case& c : cases) check(c);
}

// One variant with a usable display attribute is enough to ask for an implementation, and mistakes
// that would otherwise be dropped are then reported. The first faulty variant in source order
// wins: with `#[morv] A, B` before a good `C`, the complaint is about the attribute on `A`, not
// about the missing one on `B`.
TEST(DisplayAttributeLookup, LaterVariantsBringEarlierMistakesBack) {
  // A second `morv` attribute after a good one is refused as a duplicate before its own form is
  // looked at, so `#[morv]` in second place gives the duplicate message, yet in first place the
  // message about parentheses. With three attributes the second is blamed: it starts at offset 34,
  // so column 35.
  const Case cases[] = {
      {"enum E { #[morv = \"x\"] A, #[morv(display = \"b\")] B }",
       "error: morv attribute must take a list in parentheses", "morv"},
      {"enum E { #[morv] #[morv(display = \"a\")] A, #[morv(display = \"b\")] B }",
       "error: morv attribute must take a list in parentheses", "morv"},
      {"enum E { #[morv(display = \"a\")] #[morv(display = \"b\")] #[morv(display = \"c\")] A, "
       "#[morv(display = \"d\")] B }",
       "error: Cannot have two display attributes", "morv", 2},
      {"enum E { #[morv(display = \"a\")] #[doc = \"d\"] #[morv] A, #[morv(display = \"b\")] B }",
       "error: Cannot have two display attributes", "morv", 2},
      {"enum E { #[morv(display = \"a\")] #[morv = \"x\"] A, #[morv(display = \"b\")] B }",
       "error: Cannot have two display attributes", "morv", 2},
      {"enum E { A, #[morv(display = \"b\")] B }", "error: All variants must have display attribute.",
       "A"},
      {"enum E { #[morv(display = \"a\")] A, B }", "error: All variants must have display attribute.",
       "B"},
      {"enum E { #[morv] A, B, #[morv(display = \"c\")] C }",
       "error: morv attribute must take a list in parentheses", "morv"},
      {"enum E { #[morv(display = \"a\")] A, #[morv(display = \"b\")] B(u8), #[morv(display = \"c\")] "
       "C { x: u8 } }",
       "E :: A => { return write ! ( f , \"a\" ) } E :: B ( ref __binding_0 , ) => { return write ! ( "
       "f , \"b\" ) } E :: C { x : ref __binding_0 , } => { return write ! ( f , \"c\" ) }"},
  };
  for (const Case& c : cases) check(c);
}

// The error points at the attribute's name, not at the item that is out of place. Spelling is
// exact: `Display` and `r#display` do not count as the key, and a valid `_0` in front of the pair
// is refused because of its position.
TEST(DisplayBody, FirstItemMustBeTheDisplayPair) {
  for (const char* attr : {"display", "\"x\"", "display(\"x\")", "Display = \"x\"", "r#display = \"x\"",
                           "_0, display = \"x\"", "display = \"x\" = 1"}) {
    std::string source = std::string("#[morv(") + attr + ")] struct S(u8);";
    // The conversion to `std::string` makes this a comparison of text; two `const char*` values
    // would be compared as pointers.
    if (std::string(attr) == "display = \"x\" = 1") {
      // Does not read as a meta item at all.
      check({source, "none"});
    } else {
      check({source, kBegin, "morv"});
    }
  }
}

// Numbers select by position and other names select by exact spelling. The field named `_0` sits
// at position 1 to keep the two apart: the argument `_0` gives `__binding_0`, which is `x`, and
// the field called `_0` is reached with `_1` or `1`.
TEST(DisplayArguments, Selection) {
  const std::string fields = " struct S { x: u8, _0: u8, r#y: u8 }";
  // The pattern is the same for all rows because the fields are bound whether used or not. `args`
  // has to bring its own leading comma and trailing blank, as the rendered tokens are separated by
  // single blanks.
  auto arm = [](const std::string& args) {
    return "S { x : ref __binding_0 , _0 : ref __binding_1 , r#y : ref __binding_2 , } => { return "
           "write ! ( f , \"m\" " + args + ") }";
  };
  // With three fields the valid positions are 0 to 2. Leading zeros are ignored, so `_002` is 2
  // and `_007` is reported as field 7. 18446744073709551615 is the largest 64-bit value; one more
  // no longer counts as a number, so the underscore form is looked up as a name and the plain
  // literal is an invalid argument. `1_0` reads as 10, but `_1_0` is a name.
  const Case cases[] = {
      {"#[morv(display = \"m\", _0)]" + fields, arm(", __binding_0 ")},
      {"#[morv(display = \"m\", _1)]" + fields, arm(", __binding_1 ")},
      {"#[morv(display = \"m\", _00, _002)]" + fields, arm(", __binding_0 , __binding_2 ")},
      {"#[morv(display = \"m\", x, r#y, 2, 0)]" + fields,
       arm(", __binding_0 , __binding_2 , __binding_2 , __binding_0 ")},
      {"#[morv(display = \"m\", 1)]" + fields, arm(", __binding_1 ")},
      {"#[morv(display = \"m\", 0x1, 0o1, 0b1, 1u8, 0_1)]" + fields,
       arm(", __binding_1 , __binding_1 , __binding_1 , __binding_1 , __binding_1 ")},
      {"#[morv(display = \"m\", _007)]" + fields,
       "error: display attempted to access field `7` in `S::S` which does not exist (there are 3 "
       "fields)",
       "_007"},
      {"#[morv(display = \"m\", 3)]" + fields,
       "error: display attempted to access field `3` in `S::S` which does not exist (there are 3 "
       "fields)",
       "3"},
      {"#[morv(display = \"m\", 1_0)]" + fields,
       "error: display attempted to access field `10` in `S::S` which does not exist (there are 3 "
       "fields)",
       "1_0"},
      {"#[morv(display = \"m\", _18446744073709551615)]" + fields,
       "error: display attempted to access field `18446744073709551615` in `S::S` which does not "
       "exist (there are 3 fields)",
       "_18446744073709551615"},
      {"#[morv(display = \"m\", _18446744073709551616)]" + fields,
       "error: Couldn't find field `_18446744073709551616` in `S::S`", "_18446744073709551616"},
      {"#[morv(display = \"m\", 18446744073709551616)]" + fields,
       "error: Invalid argument to morv attribute!", "18446744073709551616"},
      {"#[morv(display = \"m\", _)]" + fields, "error: Couldn't find field `_` in `S::S`", "_)"},
      {"#[morv(display = \"m\", _1_0)]" + fields, "error: Couldn't find field `_1_0` in `S::S`",
       "_1_0"},
      {"#[morv(display = \"m\", y)]" + fields, "error: Couldn't find field `y` in `S::S`", "y)"},
      {"#[morv(display = \"m\", r#x)]" + fields, "error: Couldn't find field `r#x` in `S::S`", "r#x"},
      {"#[morv(display = \"m\", X)]" + fields, "error: Couldn't find field `X` in `S::S`", "X"},
      {"#[morv(display = \"m\", \"s\")]" + fields, "error: Invalid argument to morv attribute!",
       "\"s\""},
      {"#[morv(display = \"m\", 1.0)]" + fields, "error: Invalid argument to morv attribute!", "1.0"},
      {"#[morv(display = \"m\", true)]" + fields, "error: Invalid argument to morv attribute!", "true"},
      {"#[morv(display = \"m\", b'x')]" + fields, "error: Invalid argument to morv attribute!", "b'x'"},
      {"#[morv(display = \"m\", x(y))]" + fields, "error: Invalid argument to morv attribute!", "x(y)"},
      {"#[morv(display = \"m\", x = 1)]" + fields, "error: Invalid argument to morv attribute!", "x ="},
      // Only the first refused argument is reported.
      {"#[morv(display = \"m\", 1.0, nope)]" + fields, "error: Invalid argument to morv attribute!",
       "1.0"},
      {"#[morv(display = \"m\", nope, 1.0)]" + fields, "error: Couldn't find field `nope` in `S::S`",
       "nope"},
  };
  for (const Case& c : cases) check(c);
}

// The count in the message belongs to the variant, not to the whole enum, and takes the singular
// for exactly one field. In the last row `0, b` names the same field twice, which is allowed and
// repeats the binding.
TEST(DisplayArguments, FieldCountsAndVariants) {
  const Case cases[] = {
      {"enum E { #[morv(display = \"m\", _0)] A }",
       "error: display attempted to access field `0` in `E::A` which does not exist (there are 0 "
       "fields)",
       "_0"},
      {"enum E { #[morv(display = \"m\", x)] A {} }", "error: Couldn't find field `x` in `E::A`", "x)"},
      {"enum E { #[morv(display = \"m\", 1)] A(u8) }",
       "error: display attempted to access field `1` in `E::A` which does not exist (there are 1 "
       "field)",
       "1)"},
      {"enum E { #[morv(display = \"m\", a)] A(u8) }", "error: Couldn't find field `a` in `E::A`",
       "a)"},
      // Another variant's field is not this variant's.
      {"enum E { #[morv(display = \"m\", b)] A { a: u8 }, #[morv(display = \"n\", b)] B { b: u8 } }",
       "error: Couldn't find field `b` in `E::A`", "b)"},
      {"enum E { #[morv(display = \"m\", a)] A { a: u8 }, #[morv(display = \"n\", 0, b)] B { b: u8 } }",
       "E :: A { a : ref __binding_0 , } => { return write ! ( f , \"m\" , __binding_0 ) } E :: B { b : "
       "ref __binding_0 , } => { return write ! ( f , \"n\" , __binding_0 , __binding_0 ) }"},
  };
  for (const Case& c : cases) check(c);
}

// The message holds an apostrophe, double quotes and a backslash, so it survives only if the
// escaping done for the literal is undone exactly by `string_value()`.
TEST(CompileError, FixedTokensCarryTheSpanAndTheMessageKeepsItsQuotes) {
  tokens::Span span = tokens::Span::at(7, true, 3, 9);
  const std::string message = "it's \"quoted\" \\ here";
  TokenStream out = Error(span, message).into_tokens();
  EXPECT_EQ(render_outcome(out), "error: " + message + " @3:9");
  // A call-site span has no line or column and reads back as 0:0.
  EXPECT_EQ(render_outcome(Error(tokens::Span::call_site(), "m").into_tokens()), "error: m @0:0");
}

}  // namespace
}  // namespace morv
