// Field types: every kind, paths with their segments and arguments, and the tokens kept.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/syntax_support.hpp"
#include "syntax/parse.hpp"

namespace morv::syntax {
namespace {

using testing::describe;
using testing::parse_or_fail;
using testing::spaced;
using testing::tokens_of;

// Pairs the Rust source of a type with the summary that describe must give for it. For a path, the
// number after the last segment counts its arguments: `HashMap<K, V, S>` gives `<3>` and `Fn(A, B)
// -> C` gives `(2)`, so the return type is not counted. `<0>` stands for brackets that are present
// but empty.
struct TypeCase {
  const char* type;
  const char* expected;
};

// Parses `type` as the type of a named field and as the type of a positional field.
void expect_type(const TypeCase& c) {
  SCOPED_TRACE(c.type);
  // In the first form a comma and more tokens follow the type; in the second the type is the last
  // thing inside the parentheses. For `u8` the sources are `struct S { f: u8, }` and `struct
  // S(u8);`.
  for (const std::string& source : {std::string("struct S { f: ") + c.type + ", }",
                                    std::string("struct S(") + c.type + ");"}) {
    TypeDefinition def = parse_or_fail(source);
    // Guards the index on the next line. A failure leaves only this function, so the second form
    // is skipped but the caller's loop goes on to its next case.
    ASSERT_EQ(def.fields.fields.size(), 1u) << source;
    const Type& ty = def.fields.fields[0].ty;
    EXPECT_EQ(describe(ty), c.expected) << source;
    // The summary leaves out nested parts, so this comparison checks that the type kept all of its
    // own tokens and took none of the field's, such as the comma after it.
    EXPECT_EQ(spaced(ty.tokens), spaced(tokens_of(c.type))) << source;
  }
}

// The types that make a field the error's backtrace, and those that do not, read down to the
// segment the test looks at.
TEST(SyntaxTypes, BacktraceCandidatesReadAsPathsWithTheirLastSegment) {
  // A name counts here only where it ends the path: `Option<Backtrace>` is an `Option` with one
  // argument, and `a::Backtrace::b` ends in `b`. `<T as Trait>::Backtrace` and `<T>::Backtrace`
  // share a summary because the trait is not spelled out in it.
  const TypeCase cases[] = {
      {"Backtrace", "Path Backtrace"},
      {"Backtrace<>", "Path Backtrace<0>"},
      {"::morvane::Backtrace", "Path ::morvane::Backtrace"},
      {"a::b::Backtrace", "Path a::b::Backtrace"},
      {"Backtrace<T>", "Path Backtrace<1>"},
      {"Backtrace<'a>", "Path Backtrace<1>"},
      {"Backtrace()", "Path Backtrace(0)"},
      {"backtrace", "Path backtrace"},
      {"a::Backtrace::b", "Path a::Backtrace::b"},
      {"&Backtrace", "Reference"},
      {"Option<Backtrace>", "Path Option<1>"},
      {"Box<Backtrace>", "Path Box<1>"},
      {"(Backtrace)", "Paren"},
      {"[Backtrace; 1]", "Array"},
      {"<T as Trait>::Backtrace", "Path <qself>Backtrace"},
      {"<T>::Backtrace", "Path <qself>Backtrace"},
      {"NONE!(Backtrace)", "Group"},
  };
  for (const TypeCase& c : cases) expect_type(c);
}

TEST(SyntaxTypes, EveryKind) {
  // Several rows differ by a token or two that changes the kind: `(T)` is Paren but `(T,)` is
  // Tuple, and `(Tr) + Send` is TraitObject because of the `+` after the parentheses.
  // `Vec<Vec<Vec<u8>>>` closes three lists with adjacent `>` tokens, yet counts one argument, as
  // only the outer list is counted.
  const TypeCase cases[] = {
      {"u8", "Path u8"},
      {"Self", "Path Self"},
      {"self::a::B", "Path self::a::B"},
      {"crate::B", "Path crate::B"},
      {"super::super::B", "Path super::super::B"},
      {"r#type::r#B", "Path r#type::r#B"},
      {"Vec::<u8>", "Path Vec<1>"},
      {"HashMap<K, V, S>", "Path HashMap<3>"},
      {"Vec<Vec<u8>>", "Path Vec<1>"},
      {"Vec<Vec<Vec<u8>>>", "Path Vec<1>"},
      {"Iter<'a, Item = &'a T>", "Path Iter<2>"},
      {"Box<dyn Iterator<Item: Clone + 'a>>", "Path Box<1>"},
      {"Box<dyn LendingIter<Item<'a> = &'a u8>>", "Path Box<1>"},
      {"Box<dyn Tr<Assoc<u8>: Send>>", "Path Box<1>"},
      {"Map<I, for<'r> fn(&'r u8) -> &'r str>", "Path Map<2>"},
      {"Vec<dyn Tr, impl Tr, fn(), unsafe fn(), extern fn(), _>", "Path Vec<6>"},
      {"Array<u8, 3>", "Path Array<2>"},
      {"Array<u8, -3>", "Path Array<2>"},
      {"Array<u8, { N + 1 }>", "Path Array<2>"},
      {"Array<u8, N>", "Path Array<2>"},
      {"Flag<true, 'c', b'x', \"s\">", "Path Flag<4>"},
      {"Fn(A, B) -> C", "Path Fn(2)"},
      {"FnMut()", "Path FnMut(0)"},
      {"a::Fn(&u8,) -> Vec<u8>", "Path a::Fn(1)"},
      {"<Vec<T> as IntoIterator>::IntoIter", "Path <qself>IntoIter"},
      {"<<T as A>::B as C<u8>>::D::E", "Path <qself>D::E"},
      {"<[u8]>::Output", "Path <qself>Output"},
      {"&'a mut T", "Reference"},
      {"&&T", "Reference"},
      {"&'static (dyn Fn() + 'static)", "Reference"},
      {"*const T", "Pointer"},
      {"*mut *const u8", "Pointer"},
      {"[u8]", "Slice"},
      {"[u8; 4]", "Array"},
      {"[u8; N * size_of::<u16>()]", "Array"},
      {"[[u8; 2]; { const X: usize = 3; X }]", "Array"},
      {"()", "Tuple"},
      {"(T,)", "Tuple"},
      {"(A, B, (C, D))", "Tuple"},
      {"(T)", "Paren"},
      {"(dyn Trait + Send)", "Paren"},
      {"fn()", "BareFn"},
      {"fn(u8) -> !", "BareFn"},
      {"for<'a> unsafe extern \"C\" fn(x: &'a u8, ...) -> T", "BareFn"},
      {"extern fn(_: u8, y: u16,)", "BareFn"},
      {"unsafe fn(#[attr] a: u8, args: ...)", "BareFn"},
      {"!", "Never"},
      {"dyn Error + Send + Sync + 'static", "TraitObject"},
      {"dyn for<'a> Fn(&'a u8) -> &'a u8 + Send", "TraitObject"},
      {"dyn 'a + Tr", "TraitObject"},
      {"dyn (Tr) + Send", "TraitObject"},
      {"Error + Send", "TraitObject"},
      {"::std::error::Error + Send", "TraitObject"},
      {"'a + Error", "TraitObject"},
      {"?Sized + Tr", "TraitObject"},
      {"(Tr) + Send", "TraitObject"},
      {"for<'a> Fn(&'a u8)", "TraitObject"},
      {"impl Iterator<Item = u8> + use<'a, T> + Send", "ImplTrait"},
      {"impl ~const Tr + ?Sized", "ImplTrait"},
      {"NONE!(Vec<u8>)", "Group"},
      {"NONE!(u8) + Send", "TraitObject"},
      {"NONE!(m)::Backtrace", "Path m::Backtrace"},
      {"_", "Infer"},
      {"m!()", "Macro"},
      {"a::m![u8, 3]", "Macro"},
      {"::a::m! { x }", "Macro"},
      {"union { a: u8, b: u16 }", "Verbatim"},
      {"unsafe<'a> &'a u8", "Verbatim"},
  };
  for (const TypeCase& c : cases) expect_type(c);
}

// Types whose `+`, `>` or `,` belong to what surrounds them.
TEST(SyntaxTypes, TypesEndWhereTheirSyntaxEnds) {
  // In `>>=` the first two characters close `Vec` and `Into`, and the `=` starts the default of
  // `T`. A parser that took them as one operator would lose both the bound's end and the default.
  TypeDefinition def = parse_or_fail(
      "struct S<T: Into<Vec<u8>>= Vec<u8>, const N: usize = 3>("
      "&'a (dyn A + B), fn() -> u8, Box<dyn Fn() -> u8 + Send>, [T; N],)"
      " where T: Fn(u8) -> Vec<u8>;");
  // The trailing comma after `[T; N]` adds no fifth field.
  ASSERT_EQ(def.fields.fields.size(), 4u);
  EXPECT_EQ(spaced(def.fields.fields[0].ty.tokens), "& 'a ( dyn A + B )");
  EXPECT_EQ(describe(def.fields.fields[1].ty), "BareFn");
  EXPECT_EQ(spaced(def.fields.fields[2].ty.tokens), "Box < dyn Fn ( ) -> u8 + Send >");
  EXPECT_EQ(spaced(def.generics.params[0].default_value), "Vec < u8 >");
}

// Spans stay with the tokens a type keeps.
TEST(SyntaxTypes, TokensKeepTheirSpans) {
  TypeDefinition def = parse_or_fail("struct S {\n  f: a::B<C>,\n}");
  // Lines and columns count from 1: two spaces, `f`, `:` and a space fill columns 1 to 5, which
  // puts `a` at 6. The `::` is two tokens, each with its own column.
  EXPECT_EQ(testing::input_spans(def.fields.fields[0].ty.tokens), "a@2:6 :@2:7 :@2:8 B@2:9 <@2:10 C@2:11 >@2:12");
  // The identifier in the parsed segment must carry the same position as its token in the list
  // above, here `B` at column 9.
  EXPECT_EQ(def.fields.fields[0].ty.segments[1].ident.span().column(), 9u);
}

}  // namespace
}  // namespace morv::syntax
