// Golden expansions of the error-trait implementation: the generated tokens, their spacing (a
// `Joint` character is glued to the next token) and which tokens keep the user's spans.
// The wrapper constant's first attribute also allows `non_local_definitions`, which current
// compilers raise for every `impl` inside a named constant.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "lib/arms.hpp"
#include "lib/expand.hpp"
#include "quote/quote.hpp"
#include "structure/structure.hpp"
#include "support/render.hpp"
#include "syntax/parse.hpp"

namespace morv {
namespace {

using testing::input_spans;
using testing::lex_or_fail;
using testing::spaced;
using tokens::TokenStream;

// Runs the whole derive from source text to rendered tokens; an `Abort` is not caught here and
// would fail the test that called it.
std::string expand_spaced(const std::string& source) {
  return spaced(expand_derive(lex_or_fail(source)));
}

// Returns the message of the `Abort` that expanding `source` throws. Other exception types pass
// through and fail the test, and a source that expands normally gives a fixed text that matches no
// expected message.
std::string abort_message(const std::string& source) {
  try {
    expand_derive(lex_or_fail(source));
  } catch (const Abort& abort) {
    return abort.message;
  }
  return "(no abort)";
}

// A parsed definition with its structure view, for testing the generators one at a time.
struct Parsed {
  // A constructor cannot use the fatal assertions, which return a value-less `return` from the
  // enclosing function, so a bad fixture is recorded as a failure and both members stay empty.
  // Tests must therefore check `view` or `definition` before dereferencing it.
  explicit Parsed(const std::string& source) {
    auto result = syntax::parse_type_definition(lex_or_fail(source));
    if (!result.ok()) {
      ADD_FAILURE() << "fixture does not parse: " << result.error().message;
      return;
    }
    // The definition is moved into the member first and the view is then built from that member,
    // not from `result`, which is gone once the constructor returns.
    definition.emplace(std::move(result).value());
    view.emplace(structure::build_structure(*definition));
  }
  // Declared before `view`, so it is constructed first and destroyed last.
  std::optional<syntax::TypeDefinition> definition;
  std::optional<structure::Structure> view;
};

// The two attributes in front of the generated constant, kept apart from the golden text that
// follows them.
const char* const kWrapperHead =
    "# [ allow ( non_upper_case_globals , non_local_definitions ) ] # [ doc ( hidden ) ] ";

// The marker makes `inner` the cause, while `trace` is recognised by its type alone. Each method
// matches on the value and returns from the arm, so the closing `None` is unreachable for a
// struct, and the `allow` keeps that from being a warning.
TEST(ErrorTraitImplementation, StructWithCauseAndBacktrace) {
  const std::string source = "struct Oops { #[cause] inner: Inner, trace: Backtrace }";
  TokenStream out = expand_derive(lex_or_fail(source));
  EXPECT_EQ(spaced(out),
            std::string(kWrapperHead) +
                "const _DERIVE_morvane_Morv_FOR_Oops : ( ) = { impl :: morvane :: Morv for Oops { "
                "fn name ( & self ) -> Option < & str > "
                "{ Some ( concat ! ( module_path ! ( ) , \"::\" , \"Oops\" ) ) } "
                "# [ allow ( unreachable_code ) ] fn cause ( & self ) "
                "-> :: morvane :: _core :: option :: Option < & dyn ( :: morvane :: Morv ) > "
                "{ match * self { Oops { inner : ref __binding_0 , trace : ref __binding_1 , } "
                "=> { return Some ( :: morvane :: AsMorv :: as_morv ( __binding_0 ) ) } } None } "
                "# [ allow ( unreachable_code ) ] fn backtrace ( & self ) "
                "-> :: morvane :: _core :: option :: Option < & :: morvane :: Backtrace > "
                "{ match * self { Oops { inner : ref __binding_0 , trace : ref __binding_1 , } "
                "=> { return Some ( __binding_1 ) } } None } } } ;");
  // The user's tokens in output order: the type name in the impl head, then the name and both
  // fields in the `cause` pattern, then the same three in the `backtrace` pattern. The constant's
  // name and the `"Oops"` literal are absent, so they do not carry a position in the input.
  EXPECT_EQ(input_spans(out),
            "Oops@1:8 Oops@1:8 inner@1:24 trace@1:38 Oops@1:8 inner@1:24 trace@1:38");
}

// With no variants there are no arms, and the `None` after the empty match is what gives the
// function body its value. Without a display attribute no second implementation appears.
TEST(ErrorTraitImplementation, EmptyEnumMatchesNothing) {
  std::string out = expand_spaced("enum Never {}");
  EXPECT_NE(out.find("{ match * self { } None }"), std::string::npos) << out;
  EXPECT_EQ(out.find("Display"), std::string::npos) << out;
}

// Generic parameters, bounds and defaults are left out of the literal.
TEST(ErrorTraitImplementation, TypeNameLiteralHoldsTheBareName) {
  std::string out = expand_spaced("struct Generic<'a, T: Clone = u8> where T: Copy { x: &'a T }");
  EXPECT_NE(out.find("\"::\" , \"Generic\" )"), std::string::npos) << out;
  // A raw name keeps its `r#` in the literal and in the impl head, but `#` cannot be part of an
  // identifier, so the constant is named with `r_Oops` instead.
  out = expand_spaced("struct r#Oops;");
  EXPECT_NE(out.find("\"::\" , \"r#Oops\" )"), std::string::npos) << out;
  EXPECT_NE(out.find("const _DERIVE_morvane_Morv_FOR_r_Oops :"), std::string::npos) << out;
  EXPECT_NE(out.find("impl :: morvane :: Morv for r#Oops {"), std::string::npos) << out;
}

// The two generators are run over the same view and answer independently: `Io` has a cause but no
// backtrace, `Bad` the reverse. The pattern is built without regard to the body, so fields are
// bound even in arms that return `None`.
TEST(CauseAndBacktraceArms, EnumOfTupleAndStructVariants) {
  Parsed p("enum MyError { Io(#[cause] io::Error), Bad { value: u32, backtrace: Backtrace } }");
  ASSERT_TRUE(p.view);
  TokenStream cause = structure::each_variant(*p.view, cause_arm_body);
  TokenStream backtrace = structure::each_variant(*p.view, backtrace_arm_body);
  EXPECT_EQ(spaced(cause),
            "MyError :: Io ( ref __binding_0 , ) => { return Some ( :: morvane :: AsMorv :: as_morv ( "
            "__binding_0 ) ) } MyError :: Bad { value : ref __binding_0 , backtrace : ref "
            "__binding_1 , } => { return None }");
  EXPECT_EQ(spaced(backtrace),
            "MyError :: Io ( ref __binding_0 , ) => { return None } MyError :: Bad { value : ref "
            "__binding_0 , backtrace : ref __binding_1 , } => { return Some ( __binding_1 ) }");
  // The generated `__binding_N` names are not listed, as they do not come from the input. The
  // enum's name appears once per arm, with the position of its definition at 1:6 both times.
  EXPECT_EQ(input_spans(cause), "MyError@1:6 Io@1:16 MyError@1:6 Bad@1:40 value@1:46 backtrace@1:58");
}

// The pattern keeps the form of the variant: nothing for a unit, `( )` for an empty tuple and `{
// }` for an empty struct variant.
TEST(CauseAndBacktraceArms, UnitAndEmptyVariantsAnswerNone) {
  Parsed p("enum E { A, B(), C {} }");
  ASSERT_TRUE(p.view);
  EXPECT_EQ(spaced(structure::each_variant(*p.view, cause_arm_body)),
            "E :: A => { return None } E :: B ( ) => { return None } E :: C { } => { return None }");
}

// The binding of the cause field, or "-" for none, for one struct's field list.
std::string cause_of(const std::string& fields) {
  Parsed p("struct S { " + fields + " }");
  if (!p.view) return "(no parse)";
  // A struct is viewed as one variant, so index 0 is the whole type.
  std::string body = spaced(cause_arm_body(p.view->variants[0]));
  if (body == "return None") return "-";
  // The cause is identified by the binding it returns. The prefix `__binding_` has 10 characters,
  // so 11 take in one digit, which is enough for structs of up to ten fields.
  std::size_t at = body.find("__binding_");
  // A body with no binding is returned whole, so that an unexpected form is visible in the failure
  // message.
  return at == std::string::npos ? body : body.substr(at, 11);
}

// `#[cause]` counts with or without a list or a value, as long as it reads as a meta item;
// `#[cause(a b)]` does not, so it marks nothing and does not count as a second marker either.
// Inside `#[morv(...)]` the plain word `cause` must come first. Raw or capitalised spellings do
// not match.
TEST(CauseAndBacktraceArms, CauseMarkers) {
  struct Case {
    const char* fields;
    const char* cause;
  };
  const Case cases[] = {
      {"a: A", "-"},
      {"#[doc = \"y\"] a: A", "-"},
      {"#[cause] a: A", "__binding_0"},
      {"#[cause()] a: A", "__binding_0"},
      {"#[cause(x)] a: A", "__binding_0"},
      {"#[cause = \"text\"] a: A", "__binding_0"},
      {"#[cause = 1] a: A", "__binding_0"},
      {"#[cause(a b)] a: A", "-"},
      {"#[morv(cause)] a: A", "__binding_0"},
      {"#[morv(cause,)] a: A", "__binding_0"},
      {"#[morv(cause, display = \"x\")] a: A", "__binding_0"},
      {"#[morv(x, cause)] a: A", "-"},
      {"#[morv(cause = \"x\")] a: A", "-"},
      {"#[morv(cause(x))] a: A", "-"},
      {"#[morv(\"cause\")] a: A", "-"},
      {"#[morv()] a: A", "-"},
      {"#[morv] a: A", "-"},
      {"#[morv = \"cause\"] a: A", "-"},
      {"#[morv(r#cause)] a: A", "-"},
      {"#[morv(Cause)] a: A", "-"},
      {"#[r#cause] a: A", "-"},
      {"#[Cause] a: A", "-"},
      {"#[cause] #[cause(a b)] a: A", "__binding_0"},
      // The first marked field wins; markers on later fields are never read.
      {"a: A, b: B, #[cause] c: C", "__binding_2"},
      {"#[cause] a: A, #[cause] #[cause] b: B", "__binding_0"},
      {"a: A, #[morv(cause)] b: B, #[cause] c: C", "__binding_1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cause_of(c.fields), c.cause) << c.fields;
  }
}

// The two spellings are counted together, whatever stands between them, as the row with a doc
// attribute shows. In the last row the unmarked `b` is passed over, and the duplicate on `a`
// aborts before `c` is considered.
TEST(CauseAndBacktraceArms, TwoMarkersOnTheFirstMarkedFieldAbort) {
  const char* const cases[] = {
      "#[cause] #[cause] a: A",
      "#[cause] #[morv(cause)] a: A",
      "#[morv(cause)] #[morv(cause)] a: A",
      "#[cause(x)] #[doc = \"y\"] #[cause = \"z\"] a: A",
      "b: B, #[cause] #[cause] a: A, #[cause] c: C",
  };
  for (const char* fields : cases) {
    // The display attribute's own mistake is never reported: the abort comes first.
    EXPECT_EQ(abort_message(std::string("#[morv] struct S { ") + fields + " }"),
              "Cannot have two `cause` attributes")
        << fields;
  }
}

// The test is on the last path segment: it must be `Backtrace` with no arguments, though an empty
// `<>` is accepted. Earlier segments may be anything, even with arguments as in `a<T>::Backtrace`.
// A reference, wrapper, tuple-like parenthesis, array or `<T as Trait>` path is not looked into.
TEST(CauseAndBacktraceArms, BacktraceFieldTypes) {
  struct Case {
    const char* type;
    bool backtrace;
  };
  const Case cases[] = {
      {"Backtrace", true},          {"Backtrace<>", true},
      {"::morvane::Backtrace", true}, {"a::b::Backtrace", true},
      {"a<T>::Backtrace", true},    {"Backtrace<T>", false},
      {"Backtrace<'a>", false},     {"Backtrace()", false},
      {"backtrace", false},         {"BackTrace", false},
      {"a::Backtrace::b", false},   {"&Backtrace", false},
      {"Option<Backtrace>", false}, {"Box<Backtrace>", false},
      {"(Backtrace)", false},       {"[Backtrace; 1]", false},
      {"<T as Trait>::Backtrace", false}, {"r#Backtrace", false},
  };
  for (const Case& c : cases) {
    // The field is also marked as the cause, to show that the marker has no bearing on the type
    // test.
    Parsed p(std::string("struct S { #[cause] a: ") + c.type + " }");
    ASSERT_TRUE(p.view) << c.type;
    EXPECT_EQ(is_backtrace(p.view->variants[0].bindings[0]), c.backtrace) << c.type;
  }
}

// Field 1 satisfies both searches and is returned by both methods. Field 2 has the right type too,
// but the search has already stopped.
TEST(CauseAndBacktraceArms, FirstBacktraceFieldWinsAndMayAlsoBeTheCause) {
  Parsed p("struct S(u8, #[cause] Backtrace, Backtrace);");
  ASSERT_TRUE(p.view);
  const structure::VariantView& v = p.view->variants[0];
  EXPECT_EQ(spaced(cause_arm_body(v)), "return Some ( :: morvane :: AsMorv :: as_morv ( __binding_1 ) )");
  EXPECT_EQ(spaced(backtrace_arm_body(v)), "return Some ( __binding_1 )");
}

// The user's tokens keep their spacing too: a `,` before `>` or `;` was `Joint` in the source.
TEST(WrappedImplementation, GenericsKeepTheUsersTokens) {
  // The source of a definition and the text of the impl head expected from it, up to the opening
  // brace.
  struct Case {
    const char* source;
    const char* impl_head;
  };
  // The impl head keeps bounds and parameter attributes but drops defaults; the type's arguments
  // keep the bare names, so `const N: usize = 3` becomes `const N : usize` in one place and `N` in
  // the other. `U:` with no bound loses its colon. Empty `<>` and `where` vanish. In the third row
  // `<` was written directly before `#`, so it is glued to `# [` and, reused in the arguments, to
  // `T`.
  const Case cases[] = {
      {"struct MyError<'a, T: Debug = u8> where T: Clone { name: &'a str, value: T }",
       "impl < 'a , T : Debug > :: morvane :: Morv for MyError < 'a , T > where T : Clone {"},
      {"struct S<'a: 'b + 'static, 'b, T, const N: usize = 3,>(T, &'a [u8; N], &'b ());",
       "impl < 'a : 'b + 'static , 'b , T , const N : usize ,> :: morvane :: Morv for S < 'a , 'b "
       ", T , N ,> {"},
      {"struct S<#[cfg(x)] T: ?Sized + for<'x> Fn(&'x u8) -> u8, U:,>(Box<T>, U) where U: Copy,;",
       "impl <# [ cfg ( x ) ] T : ? Sized + for < 'x > Fn ( & 'x u8 ) -> u8 , U ,> "
       ":: morvane :: Morv for S <T , U ,> where U : Copy ,{"},
      {"struct S<> where {}", "impl :: morvane :: Morv for S {"},
  };
  for (const Case& c : cases) {
    std::string out = expand_spaced(c.source);
    // The whole expansion is printed, because a failed search gives no hint of what was generated.
    EXPECT_NE(out.find(c.impl_head), std::string::npos) << c.source << "\n" << out;
  }
}

// The name is made from the trait path and the type name joined by `_`. A `#` becomes `_` and a
// run of underscores shrinks to one, so `__a__b_` gives `a_b_` after `FOR_`. `Oops` and `_Oops`
// end up with the same constant name. Letters outside ASCII are kept.
TEST(WrappedImplementation, ConstantNames) {
  struct Case {
    const char* name;
    const char* constant;
  };
  const Case cases[] = {
      {"Oops", "_DERIVE_morvane_Morv_FOR_Oops"},
      {"r#Oops", "_DERIVE_morvane_Morv_FOR_r_Oops"},
      {"_Oops", "_DERIVE_morvane_Morv_FOR_Oops"},
      {"__a__b_", "_DERIVE_morvane_Morv_FOR_a_b_"},
      {"Ünïcödé", "_DERIVE_morvane_Morv_FOR_Ünïcödé"},
  };
  for (const Case& c : cases) {
    Parsed p(std::string("struct ") + c.name + ";");
    ASSERT_TRUE(p.definition) << c.name;
    // The template engine builds the path from text, so this test does not depend on the code that
    // normally supplies it.
    TokenStream trait_path = quote::quote(tokens::Span::call_site(), ":: morvane :: Morv");
    EXPECT_EQ(structure::wrapper_constant_name(trait_path, p.definition->name), c.constant);
  }
}

TEST(Aborts, Messages) {
  EXPECT_EQ(abort_message("union U { a: u8 }"),
            "Morv cannot be derived for a union: untagged unions are not handled");
  // A union is refused before its attributes are looked at.
  EXPECT_EQ(abort_message("#[morv] union U { #[cause] #[cause] a: u8 }"),
            "Morv cannot be derived for a union: untagged unions are not handled");
  // Exactly one definition is accepted; the second `struct` is what the parser refuses. Its
  // message is wrapped in the `Error("...")` form.
  EXPECT_EQ(abort_message("struct S; struct T;"),
            "Failed to parse input to `#[derive(Morv)]`: Error(\"unexpected token\")");
  // `rfind` with start position 0 can match only at the beginning, which makes this a prefix test.
  // The parser's own wording for this input is left open.
  EXPECT_EQ(abort_message("fn f() {}").rfind("Failed to parse input to `#[derive(Morv)]`: Error(\"", 0),
            0u);
}

// A malformed template is the expander's own fault: a standard exception, which the C ABI
// reports as an internal error, never the user's.
TEST(TokenTemplates, MalformedOnesAreInternalErrors) {
  // No stream is passed to `quote` in this test, so `#missing` has nothing to refer to. The other
  // rows break off inside a bracket or a string, or close a bracket that was never opened.
  const std::pair<const char*, const char*> cases[] = {
      {"( a", "token template has an unclosed bracket"},
      {"a ]", "token template has an unbalanced bracket"},
      {"\"open", "token template has an open string"},
      {"#missing", "token template names an unknown stream: missing"},
  };
  for (const auto& [text, message] : cases) {
    try {
      quote::quote(tokens::Span::call_site(), text);
      // Reached when the template is accepted without an exception. The failure is recorded and
      // the loop goes on to the next row.
      ADD_FAILURE() << text;
    } catch (const std::exception& e) {
      // `what()` returns a `const char*`, so the characters have to be compared and not the
      // pointers.
      EXPECT_STREQ(e.what(), message) << text;
    }
  }
}

}  // namespace
}  // namespace morv
