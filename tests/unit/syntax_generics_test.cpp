// Generic parameters with their attributes, bounds, defaults and commas; where clauses.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/syntax_support.hpp"
#include "syntax/print.hpp"

namespace morv::syntax {
namespace {

using testing::parse_or_fail;
using testing::spaced;
using testing::tokens_of;

// Parses small type definitions and checks how their generic parameters and where clauses are
// stored. Parameters are flattened by describe into one string, so a mismatch in kind, name,
// bounds, default or comma shows up in a single comparison. Longer token runs go through
// spaced_source, which tokenizes and prints the expected text with the same printer as the parsed
// side, so the tables need not spell out its spacing. Other tests turn stored nodes back into
// tokens and compare those with the source.
std::string spaced_source(const char* source) { return spaced(tokens_of(source)); }

// One line per parameter: kind, attributes, name, `:` and bounds or type, `=` and default,
// and whether a comma followed it.
std::string describe(const GenericParam& param) {
  std::string out;
  switch (param.kind) {
    case GenericParam::Kind::Lifetime: out = "lifetime"; break;
    case GenericParam::Kind::Type: out = "type"; break;
    case GenericParam::Kind::Const: out = "const"; break;
  }
  // The name is printed as tokens, so a lifetime keeps its quote and a raw identifier keeps its r#
  // prefix.
  out += " [" + std::to_string(param.attrs.size()) + " attrs] " + spaced(param.name);
  // The colon is tested apart from the bounds, since a colon may have nothing after it: 'c: prints
  // as "'c : " with a trailing space, and T:, prints two spaces before the comma.
  if (param.colon) {
    // What follows the colon lives in const_type for a const parameter and in bounds for the other
    // two kinds.
    out += " : " + spaced(param.kind == GenericParam::Kind::Const ? param.const_type : param.bounds);
  }
  if (param.eq) out += " = " + spaced(param.default_value);
  if (param.trailing_comma) out += " ,";
  return out;
}

TEST(SyntaxGenerics, TheGenericDisplayExample) {
  TypeDefinition def = parse_or_fail(
      "struct MyError<'a, T: Debug = u8> where T: Clone { name: &'a str, value: T }");
  // The angle brackets and the parameter count are asserted, not just expected, because the lines
  // below index the parameters.
  ASSERT_TRUE(def.generics.lt);
  ASSERT_TRUE(def.generics.gt);
  ASSERT_EQ(def.generics.params.size(), 2u);
  EXPECT_EQ(describe(def.generics.params[0]), "lifetime [0 attrs] 'a ,");
  EXPECT_EQ(describe(def.generics.params[1]), "type [0 attrs] T : Debug = u8");
  ASSERT_TRUE(def.generics.where_clause);
  EXPECT_EQ(def.generics.where_clause->where_token.text(), "where");
  EXPECT_EQ(spaced(def.generics.where_clause->predicates), "T : Clone");
  EXPECT_EQ(def.generics.where_clause->predicate_count, 1u);
  // Two fields show that the where clause stopped at the opening brace and left the body to the
  // field parser.
  EXPECT_EQ(def.fields.fields.size(), 2u);
}

TEST(SyntaxGenerics, ParametersKeepAttributesBoundsDefaultsAndCommas) {
  struct Case {
    const char* generics;
    std::vector<std::string> params;
  };
  // The hard rows are about where a parameter ends. In U: Iterator<Item: Clone> + Into<Vec<u8>>>
  // the first two of the three closing brackets end Vec and Into and the third ends the list. In
  // T: A<B>= C the > must close A<B> even though an = touches it, and that = then starts the
  // default. T: Tr +> keeps its dangling plus in the bounds, and <> gives no parameters.
  const Case cases[] = {
      {"<'a: 'b + 'c, 'b, 'c:>",
       {"lifetime [0 attrs] 'a : 'b + 'c ,", "lifetime [0 attrs] 'b ,", "lifetime [0 attrs] 'c : "}},
      {"<T: ?Sized + for<'x> Fn(&'x u8) -> u8 + 'a, U = Vec<u8>,>",
       {"type [0 attrs] T : " + spaced_source("?Sized + for<'x> Fn(&'x u8) -> u8 + 'a") + " ,",
        "type [0 attrs] U = " + spaced_source("Vec<u8>") + " ,"}},
      {"<T:, U: Iterator<Item: Clone> + Into<Vec<u8>>>",
       {"type [0 attrs] T :  ,",
        "type [0 attrs] U : " + spaced_source("Iterator<Item: Clone> + Into<Vec<u8>>")}},
      {"<T: (Tr) + (?Sized) + ~const A + const B + async Fn() + !Send + [const] C>",
       {"type [0 attrs] T : " +
        spaced_source("(Tr) + (?Sized) + ~const A + const B + async Fn() + !Send + [const] C")}},
      {"<T: A<B>= C>", {"type [0 attrs] T : " + spaced_source("A<B>") + " = C"}},
      {"<T: Tr +>", {"type [0 attrs] T : Tr +"}},
      {"<const N: usize = 3, const M: u8 = {1 + 2}, const K: i8 = -1, const L: bool = true>",
       {"const [0 attrs] N : usize = 3 ,", "const [0 attrs] M : u8 = { 1 + 2 } ,",
        "const [0 attrs] K : i8 = " + spaced_source("-1") + " ,",
        "const [0 attrs] L : bool = true"}},
      {"<#[cfg(x)] #[a] 'a, #[b] T, #[c] const N: usize>",
       {"lifetime [2 attrs] 'a ,", "type [1 attrs] T ,", "const [1 attrs] N : usize"}},
      {"<r#T, r#const>", {"type [0 attrs] r#T ,", "type [0 attrs] r#const"}},
      {"<>", {}},
  };
  for (const Case& c : cases) {
    // A unit struct is used so that the generics are the one part that differs between cases.
    TypeDefinition def = parse_or_fail(std::string("struct S") + c.generics + ";");
    // A wrong count must stop the test here, because the loop indexes the parsed parameters by the
    // expected size.
    ASSERT_EQ(def.generics.params.size(), c.params.size()) << c.generics;
    for (std::size_t i = 0; i < c.params.size(); ++i) {
      EXPECT_EQ(describe(def.generics.params[i]), c.params[i]) << c.generics;
    }
  }
}

TEST(SyntaxGenerics, ConstKeywordAndParamsPrintBack) {
  TypeDefinition def = parse_or_fail("struct S<#[a] const N: usize = 3, T: Tr = u8>;");
  const GenericParam& n = def.generics.params[0];
  EXPECT_EQ(n.const_keyword->text(), "const");
  // N is followed by a comma in the source, yet the printed parameter ends at its default: the
  // comma is not part of what to_tokens gives for a parameter.
  EXPECT_EQ(spaced(to_tokens(n)), spaced_source("#[a] const N: usize = 3"));
  EXPECT_EQ(spaced(to_tokens(def.generics.params[1])), spaced_source("T: Tr = u8"));
  TypeDefinition with_where = parse_or_fail("struct S<T> where T: A, {}");
  ASSERT_TRUE(with_where.generics.where_clause);
  // A where clause differs from a parameter here: its trailing comma belongs to the predicates and
  // is printed back.
  EXPECT_EQ(spaced(to_tokens(*with_where.generics.where_clause)), spaced_source("where T: A,"));
}

TEST(SyntaxGenerics, WhereClauses) {
  struct Case {
    const char* definition;
    const char* predicates;
    std::size_t count;
  };
  // The count is of predicates, not commas: the first row has six of each and the trailing comma
  // adds no seventh. A brace inside angle brackets, as in Tr<{ N }>, belongs to the predicate,
  // while a brace outside them starts the body. For a tuple struct the clause comes after the
  // fields and ends at the semicolon. T = u8 is accepted and counted as one predicate.
  const Case cases[] = {
      {"struct S<T> where T: A, 'a: 'b + 'c, for<'x> &'x T: B, [(); N]:, "
       "<T as Tr>::X: Y, Vec<T>: Z<W = u8>, { x: T }",
       "T: A, 'a: 'b + 'c, for<'x> &'x T: B, [(); N]:, <T as Tr>::X: Y, Vec<T>: Z<W = u8>,", 6},
      {"struct S<T>(T) where T: Fn(u8) -> Vec<u8>;", "T: Fn(u8) -> Vec<u8>", 1},
      {"struct S<T> where T: Copy;", "T: Copy", 1},
      {"struct S where {}", "", 0},
      {"enum E<T> where T: Into<u8>, { A(T) }", "T: Into<u8>,", 1},
      {"union U<T> where T: Copy + 'static { a: T }", "T: Copy + 'static", 1},
      {"struct S<T> where T: Tr<{ N }> + ?Sized { x: T }", "T: Tr<{ N }> + ?Sized", 1},
      {"struct S<T> where T = u8 { }", "T = u8", 1},
  };
  for (const Case& c : cases) {
    TypeDefinition def = parse_or_fail(c.definition);
    // The clause has to exist even with no predicates: where {} gives a present clause with a
    // count of 0, unlike a definition without the keyword, which the last check covers.
    ASSERT_TRUE(def.generics.where_clause) << c.definition;
    EXPECT_EQ(spaced(def.generics.where_clause->predicates), spaced_source(c.predicates))
        << c.definition;
    EXPECT_EQ(def.generics.where_clause->predicate_count, c.count) << c.definition;
  }
  EXPECT_FALSE(parse_or_fail("struct S<T>(T);").generics.where_clause);
}

}  // namespace
}  // namespace morv::syntax
