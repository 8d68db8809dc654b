// Whole type definitions: kinds, visibility, fields, variants and their discriminants, invisible
// groups, parse errors, nesting bounds and speed.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "support/syntax_support.hpp"
#include "syntax/parse.hpp"
#include "tokens/token_stream.hpp"

namespace morv::syntax {
namespace {

using testing::describe;
using testing::parse_message;
using testing::parse_or_fail;
using testing::spaced;
using testing::tokens_of;

// Feeds whole definitions to the parser and checks the resulting tree, the text of errors and
// their spans, the nesting limit and the growth of parsing time. Most inputs are source strings
// that are tokenized first and then parsed, and the stored token runs are printed back with spaces
// for comparison. Inputs for the nesting tests are assembled token by token in loops, since they
// go to 100000 levels. The timing test tokenizes its generated sources before the clock starts, so
// that parsing is what gets measured.
TEST(SyntaxParse, DefinitionKindsAndBodies) {
  TypeDefinition named = parse_or_fail("#[a] #[b(c)] pub struct S { x: u8, pub y: u16 }");
  EXPECT_EQ(named.kind, TypeDefinition::Kind::Struct);
  EXPECT_EQ(named.attrs.size(), 2u);
  EXPECT_EQ(spaced(named.attrs[1].to_tokens()), "# [ b ( c ) ]");
  EXPECT_EQ(spaced(named.vis), "pub");
  EXPECT_EQ(named.keyword.text(), "struct");
  EXPECT_EQ(named.fields.style, Fields::Style::Named);
  ASSERT_EQ(named.fields.fields.size(), 2u);
  EXPECT_EQ(named.fields.fields[1].name->text(), "y");
  EXPECT_EQ(spaced(named.fields.fields[1].vis), "pub");
  EXPECT_TRUE(named.fields.fields[1].colon);
  // A struct with braces ends at its closing brace, so no semicolon is stored, while the tuple and
  // unit forms below have one.
  EXPECT_FALSE(named.semicolon);

  TypeDefinition tuple = parse_or_fail("struct r#S(u8, #[cause] pub(crate) Box<E>,);");
  EXPECT_EQ(tuple.name.text(), "r#S");
  EXPECT_EQ(tuple.fields.style, Fields::Style::Unnamed);
  // The comma after the last field does not add a third, empty field.
  ASSERT_EQ(tuple.fields.fields.size(), 2u);
  // A positional field has no name, and the absent name is how it differs from a named one.
  EXPECT_FALSE(tuple.fields.fields[0].name);
  EXPECT_EQ(tuple.fields.fields[1].attrs.size(), 1u);
  EXPECT_EQ(spaced(tuple.fields.fields[1].vis), "pub ( crate )");
  EXPECT_TRUE(tuple.semicolon);

  TypeDefinition unit = parse_or_fail("struct S;");
  EXPECT_EQ(unit.fields.style, Fields::Style::Unit);
  // Missing delimiters mark a unit struct. Both S; and S {} have no fields, so code that must tell
  // them apart has to look here or at the style and not at the field count.
  EXPECT_FALSE(unit.fields.delimiters);
  EXPECT_TRUE(unit.semicolon);

  // Empty braces or parentheses are still recorded as delimiters, even though the field list is
  // empty.
  for (const char* empty : {"struct S {}", "struct S();", "union U {}"}) {
    TypeDefinition def = parse_or_fail(empty);
    EXPECT_TRUE(def.fields.delimiters) << empty;
    EXPECT_TRUE(def.fields.fields.empty()) << empty;
  }

  TypeDefinition union_def = parse_or_fail("pub union U<T: Copy> where T: Clone { a: T, b: u8 }");
  EXPECT_EQ(union_def.kind, TypeDefinition::Kind::Union);
  EXPECT_EQ(union_def.fields.fields.size(), 2u);
  EXPECT_EQ(union_def.generics.where_clause->predicate_count, 1u);

  // `union` is a keyword only where a union begins; elsewhere it is a name.
  EXPECT_EQ(parse_or_fail("struct union { union: union::union }").name.text(), "union");

  TypeDefinition enum_def = parse_or_fail("enum E<T> where T: X { A, B(T), C { x: u8 }, }");
  EXPECT_EQ(enum_def.kind, TypeDefinition::Kind::Enum);
  // The comma after C ends the last variant and does not start a fourth.
  ASSERT_EQ(enum_def.variants.size(), 3u);
  EXPECT_EQ(enum_def.variants[0].fields.style, Fields::Style::Unit);
  EXPECT_EQ(enum_def.variants[1].fields.style, Fields::Style::Unnamed);
  EXPECT_EQ(enum_def.variants[2].fields.style, Fields::Style::Named);
  EXPECT_TRUE(parse_or_fail("enum E {}").variants.empty());
}

TEST(SyntaxParse, Visibility) {
  struct Case {
    const char* field;
    const char* vis;
    const char* type;
  };
  // A visibility that arrives in an invisible group keeps the group, printed as « », so the tokens
  // can be given back as they came. An empty invisible group, as a macro passes for no visibility,
  // leaves the visibility empty and must not be taken for the field's name.
  const Case named[] = {
      {"x: u8", "", "u8"},
      {"pub x: u8", "pub", "u8"},
      {"pub(crate) x: u8", "pub ( crate )", "u8"},
      {"pub(self) x: u8", "pub ( self )", "u8"},
      {"pub(super) x: u8", "pub ( super )", "u8"},
      {"pub(in crate::a) x: u8", "pub ( in crate :: a )", "u8"},
      {"NONE!(pub(crate)) x: u8", "« pub ( crate ) »", "u8"},
      {"NONE!() x: u8", "", "u8"},
  };
  for (const Case& c : named) {
    TypeDefinition def = parse_or_fail(std::string("struct S { ") + c.field + " }");
    ASSERT_EQ(def.fields.fields.size(), 1u) << c.field;
    EXPECT_EQ(spaced(def.fields.fields[0].vis), c.vis) << c.field;
    EXPECT_EQ(spaced(def.fields.fields[0].ty.tokens), c.type) << c.field;
  }
  // Before a positional field, parentheses that hold no restriction are the field's type.
  const Case positional[] = {
      {"pub (A, B)", "pub", "( A , B )"},
      {"pub (crate::A)", "pub", "( crate :: A )"},
      {"pub (crate) u8", "pub ( crate )", "u8"},
      {"pub(in a) (u8)", "pub ( in a )", "( u8 )"},
      {"pub ()", "pub", "( )"},
      {"NONE!() u8", "", "u8"},
  };
  // The contents of the parentheses decide, not the space before them: (crate) and (in a) restrict
  // pub, while (crate::A) merely begins with crate and is a type. Taking it as a restriction would
  // leave the field without a type.
  for (const Case& c : positional) {
    TypeDefinition def = parse_or_fail(std::string("struct S(") + c.field + ");");
    ASSERT_EQ(def.fields.fields.size(), 1u) << c.field;
    EXPECT_EQ(spaced(def.fields.fields[0].vis), c.vis) << c.field;
    EXPECT_EQ(spaced(def.fields.fields[0].ty.tokens), c.type) << c.field;
  }
  // Visibility is also accepted in front of a variant, here pub A.
  EXPECT_EQ(spaced(parse_or_fail("pub(crate) enum E { pub A }").vis), "pub ( crate )");
}

// Where a discriminant ends: at a `,` outside groups, unless the comma sits in the generic
// arguments of a path or a type.
TEST(SyntaxParse, DiscriminantsEndAtTheirComma) {
  struct Case {
    const char* body;
    // One entry for each variant in order, with an empty string for a variant that has no
    // discriminant.
    std::vector<const char*> discriminants;
  };
  // A < opens generic arguments after ::, after as with a type, and where an operand is expected,
  // as in <T as Tr<A, B>>::X. After an operand it is a comparison, so a < b, B = c > d splits at
  // the comma although a > follows later. The bar works alike: where an operand is expected it
  // opens closure parameters, whose commas do not split, and after an operand it is an operator,
  // as in a | b. In 1 ==<T as X<a, b>>::Y the < touches the == but still opens a path.
  const Case cases[] = {
      {"A = 1 << 3, B", {"1 << 3", ""}},
      {"A = 1 << 2 >> 1, B = 0x1f >= 2", {"1 << 2 >> 1", "0x1f >= 2"}},
      {"A = -1, B = !0", {"-1", "!0"}},
      {"A = a < b, B = c > d", {"a < b", "c > d"}},
      {"A = a<b, B = c>d", {"a<b", "c>d"}},
      {"A = 1 < 2 && 3 > 2, B", {"1 < 2 && 3 > 2", ""}},
      {"A = X as isize, B", {"X as isize", ""}},
      {"A = x as Foo<A, B>, C", {"x as Foo<A, B>", ""}},
      {"A = 1 as u8 as u16 > 2, B", {"1 as u8 as u16 > 2", ""}},
      {"A = f::<u8, u16>(), B", {"f::<u8, u16>()", ""}},
      {"A = x.f::<A, B>().g, C", {"x.f::<A, B>().g", ""}},
      {"A = X::<{ N }, 3>::V, B", {"X::<{ N }, 3>::V", ""}},
      {"A = f::<Vec<u8>, u8>(), B", {"f::<Vec<u8>, u8>()", ""}},
      {"A = <T as Tr<A, B>>::X, B", {"<T as Tr<A, B>>::X", ""}},
      {"A = <Vec<u8, u16>>::LEN, B", {"<Vec<u8, u16>>::LEN", ""}},
      {"A = <<T as A<u8, u8>>::B as C>::D, E", {"<<T as A<u8, u8>>::B as C>::D", ""}},
      {"A = 1 ==<T as X<a, b>>::Y as isize, B", {"1 ==<T as X<a, b>>::Y as isize", ""}},
      {"A = { let x = (1, 2); x.0 }, B", {"{ let x = (1, 2); x.0 }", ""}},
      {"A = m!(a, b), B = a::m![c, d]", {"m!(a, b)", "a::m![c, d]"}},
      {"A = if a < b { 1 } else { 2 }, B", {"if a < b { 1 } else { 2 }", ""}},
      {"A = match x { _ => 1 }, B", {"match x { _ => 1 }", ""}},
      {"A = |x: Vec<u8, u16>| x, B", {"|x: Vec<u8, u16>| x", ""}},
      {"A = move |a, b: (u8, u16)| a, B", {"move |a, b: (u8, u16)| a", ""}},
      {"A = || 3, B = |Foo::<A, B>(x)| x", {"|| 3", "|Foo::<A, B>(x)| x"}},
      {"A = |x| -> Foo<A, B> { x }, B", {"|x| -> Foo<A, B> { x }", ""}},
      {"A = for<'a> |x: &'a u8| 1, B", {"for<'a> |x: &'a u8| 1", ""}},
      {"A = a | b, B = a || b", {"a | b", "a || b"}},
      {"A = 'a: { break 'a 1 }, B", {"'a: { break 'a 1 }", ""}},
      {"A = [1, 2][0] + (1, 2).0, B", {"[1, 2][0] + (1, 2).0", ""}},
      {"A = const { 1 } + unsafe { 2 }, B", {"const { 1 } + unsafe { 2 }", ""}},
      {"A = NONE!(x + 1), B", {"NONE!(x + 1)", ""}},
      {"A = #[attr] 1..=2, B", {"#[attr] 1..=2", ""}},
  };
  for (const Case& c : cases) {
    TypeDefinition def = parse_or_fail(std::string("enum E { ") + c.body + " }");
    // A comma taken the wrong way usually changes the number of variants, and the loop below
    // indexes by the expected count, so this check must stop the test.
    ASSERT_EQ(def.variants.size(), c.discriminants.size()) << c.body;
    for (std::size_t i = 0; i < c.discriminants.size(); ++i) {
      EXPECT_EQ(spaced(def.variants[i].discriminant), spaced(tokens_of(c.discriminants[i])))
          << c.body;
      // The first character of an empty expected string is the terminator, so this requires an =
      // to be stored exactly for variants with a discriminant.
      EXPECT_EQ(def.variants[i].eq.has_value(), *c.discriminants[i] != '\0') << c.body;
    }
  }
}

TEST(SyntaxParse, VariantsAndFieldsCarryAttributesAndTheirOwnSyntax) {
  // The line breaks are needed: the first one after the doc comment ends it, and the last check of
  // this test counts lines.
  TypeDefinition def = parse_or_fail(
      "enum E {\n"
      "  /// Doc.\n"
      "  #[morv(display = \"x\")] pub(crate) A(#[cause] io::Error, u8) = 1,\n"
      "  B { #[a] #[b] unsafe x: u8 = 3, y: u16 },\n"
      "}");
  ASSERT_EQ(def.variants.size(), 2u);
  // The doc comment counts as an attribute beside the morv one, hence two.
  EXPECT_EQ(def.variants[0].attrs.size(), 2u);
  EXPECT_EQ(def.variants[0].name.text(), "A");
  EXPECT_EQ(def.variants[0].fields.fields[0].attrs.size(), 1u);
  EXPECT_EQ(spaced(def.variants[0].discriminant), "1");
  // Field x has an unsafe marker and a default value, and neither may hide its name or run into
  // field y.
  ASSERT_EQ(def.variants[1].fields.fields.size(), 2u);
  EXPECT_EQ(def.variants[1].fields.fields[0].attrs.size(), 2u);
  EXPECT_EQ(def.variants[1].fields.fields[0].name->text(), "x");
  EXPECT_EQ(def.variants[0].name.span().line(), 3u);
}

// macro_rules! wraps `$t:ty`, `$vis:vis`, `$i:ident` and whole items in invisible groups.
TEST(SyntaxParse, InvisibleGroupsAreLookedThroughWhereTheGrammarAllows) {
  // A whole item inside one group must parse as if the group were not there.
  TypeDefinition whole = parse_or_fail("NONE!(#[a] pub struct S { x: u8 })");
  EXPECT_EQ(whole.name.text(), "S");
  EXPECT_EQ(whole.attrs.size(), 1u);

  // Groups sit around single parts here: an attribute, the visibility, names, a lifetime, a bound
  // and types.
  TypeDefinition parts = parse_or_fail(
      "NONE!(#[a]) NONE!(pub) struct NONE!(S)<NONE!('a), NONE!(T): NONE!(Tr)> {"
      " NONE!(x): &NONE!('a) NONE!(T), y: Vec<NONE!(u8)> }");
  EXPECT_EQ(parts.attrs.size(), 1u);
  // The treatment differs by part. Token runs such as the visibility and the bounds keep their
  // group marks, while a name is unwrapped to the plain identifier.
  EXPECT_EQ(spaced(parts.vis), "« pub »");
  EXPECT_EQ(parts.name.text(), "S");
  ASSERT_EQ(parts.generics.params.size(), 2u);
  EXPECT_EQ(parts.generics.params[0].kind, GenericParam::Kind::Lifetime);
  EXPECT_EQ(spaced(parts.generics.params[1].bounds), "« Tr »");
  ASSERT_EQ(parts.fields.fields.size(), 2u);
  EXPECT_EQ(parts.fields.fields[0].name->text(), "x");
  EXPECT_EQ(describe(parts.fields.fields[0].ty), "Reference");
  EXPECT_EQ(describe(parts.fields.fields[1].ty), "Path Vec<1>");

  // The group may cover just the name, as with B, or the name and its fields, as with C. In the
  // latter case the discriminant follows outside the group and must still be attached to C.
  TypeDefinition variants = parse_or_fail("enum E { NONE!(A), NONE!(B)(u8), NONE!(C(u16)) = 3 }");
  ASSERT_EQ(variants.variants.size(), 3u);
  EXPECT_EQ(variants.variants[2].name.text(), "C");
  EXPECT_EQ(variants.variants[2].fields.fields.size(), 1u);
  EXPECT_EQ(spaced(variants.variants[2].discriminant), "3");

  TypeDefinition attr = parse_or_fail("#[NONE!(morv(display = \"x\"))] struct S;");
  // Reading a meta item looks through the group, but the stored attribute keeps it when turned
  // back into tokens.
  EXPECT_EQ(spaced(attr.attrs[0].to_tokens()), "# [ « morv ( display = \"x\" ) » ]");
}

TEST(SyntaxParse, ErrorsCarryAMessageAndTheOffendingSpan) {
  struct Case {
    const char* source;
    const char* message;
  };
  // The message names what was missing at the point where parsing stopped. Empty input and a lone
  // attribute report the same as a wrong keyword, since all three lack struct, enum or union. A
  // tuple struct needs its semicolon even after a where clause, whereas one after an enum's brace
  // is an unexpected token. Changing the wording of a message means changing this table, as the
  // texts are compared in full.
  const Case cases[] = {
      {"", "expected one of: `struct`, `enum`, `union`"},
      {"fn f() {}", "expected one of: `struct`, `enum`, `union`"},
      {"pub(crate) trait T {}", "expected one of: `struct`, `enum`, `union`"},
      {"#[a]", "expected one of: `struct`, `enum`, `union`"},
      {"struct {}", "expected identifier"},
      {"enum 1 {}", "expected identifier"},
      {"struct S {} x", "unexpected token"},
      {"struct S; struct T;", "unexpected token"},
      {"enum E {};", "unexpected token"},
      {"struct S", "expected `{`, `(` or `;`"},
      {"struct S(u8)", "expected `;`"},
      {"struct S(u8) where T: X", "expected `;`"},
      {"struct S { x u8 }", "expected `:`"},
      {"struct S { x: }", "expected type"},
      {"struct S { x: u8 y: u8 }", "expected `,`"},
      {"struct S { x: Vec<u8 }", "expected `,` or `>`"},
      {"struct S { x: *u8 }", "expected `const` or `mut`"},
      {"struct S { x: [u8; ] }", "expected expression"},
      {"struct S<T { }", "expected `,` or `>`"},
      {"struct S<1> { }", "expected generic parameter"},
      {"enum E { A B }", "expected `,`"},
      {"enum E { A = }", "expected expression"},
      {"enum E;", "expected `{`"},
      {"union U(u8);", "expected `{`"},
      {"struct S where T {}", "expected `:`"},
  };
  for (const Case& c : cases) EXPECT_EQ(parse_message(tokens_of(c.source)), c.message) << c.source;

  Result<TypeDefinition, ParseError> parsed =
      parse_type_definition(tokens_of("struct S {\n  x: u8,\n} extra"));
  ASSERT_FALSE(parsed.ok());
  EXPECT_EQ(parsed.error().span.line(), 3u);
  EXPECT_EQ(parsed.error().span.column(), 3u);
}

// Builds `open^depth inner close^depth` without recursion.
tokens::TokenStream nested_groups(std::size_t depth, tokens::TokenStream inner,
                                  tokens::Span span = {}) {
  // Each pass wraps what exists so far in one more pair of braces, so a depth of 2 gives { { inner
  // } }. The stream is moved into the new group and then replaced, which avoids copying the
  // growing tree.
  for (std::size_t i = 0; i < depth; ++i) {
    tokens::TokenStream level;
    // All levels get the same span, so a test can check the span of an error without knowing which
    // level raised it.
    level.push(tokens::Group(tokens::Delimiter::Brace, std::move(inner), span));
    inner = std::move(level);
  }
  return inner;
}

// `struct S { f: Vec<Vec<...u8...>> }` with `depth` levels of `Vec<`.
tokens::TokenStream nested_vecs(std::size_t depth) {
  // Angle brackets are plain punctuation and not groups, so this input is long but flat, and its
  // depth appears only when the types are parsed.
  tokens::TokenStream field = tokens_of("f:");
  for (std::size_t i = 0; i < depth; ++i) {
    field.push(tokens::Ident("Vec", {}));
    field.push(tokens::Punct('<', tokens::Spacing::Alone, {}));
  }
  field.push(tokens::Ident("u8", {}));
  for (std::size_t i = 0; i < depth; ++i) {
    // All closing brackets but the last are joined to the next one, as in source text. For a depth
    // of 3 that is >>> and the parser has to take them one at a time.
    field.push(tokens::Punct('>', i + 1 < depth ? tokens::Spacing::Joint : tokens::Spacing::Alone, {}));
  }
  tokens::TokenStream def = tokens_of("struct S");
  def.push(tokens::Group(tokens::Delimiter::Brace, std::move(field), {}));
  return def;
}

TEST(SyntaxParse, NestingIsBounded) {
  // Groups: the enum's braces and a discriminant's blocks nest at most max_nesting_depth deep.
  auto enum_with_blocks = [](std::size_t blocks) {
    tokens::TokenStream body = tokens_of("A =");
    body.append(nested_groups(blocks, tokens_of("1")));
    tokens::TokenStream def = tokens_of("enum E");
    def.push(tokens::Group(tokens::Delimiter::Brace, std::move(body), {}));
    return def;
  };
  // The braces of the enum use one level. With max_nesting_depth - 1 blocks the total is exactly
  // the limit and passes, and one block more is refused.
  EXPECT_EQ(parse_message(enum_with_blocks(max_nesting_depth - 1)), "ok");
  EXPECT_EQ(parse_message(enum_with_blocks(max_nesting_depth)), "nesting too deep");
  EXPECT_EQ(parse_message(enum_with_blocks(100000)), "nesting too deep");
  // This input is no definition at all, yet the error carries the span given to the groups: the
  // depth is reported and not the missing struct keyword.
  Result<TypeDefinition, ParseError> deep = parse_type_definition(
      nested_groups(max_nesting_depth + 1, tokens_of("x"), tokens::Span::at(7, true)));
  ASSERT_FALSE(deep.ok());
  EXPECT_EQ(deep.error().span, tokens::Span::at(7, true));

  // Types without groups between their levels.
  EXPECT_EQ(parse_message(nested_vecs(1000)), "ok");
  // The struct's braces enclose these levels, so the type nests past the limit although the token
  // tree itself is just one group deep.
  EXPECT_EQ(parse_message(nested_vecs(max_nesting_depth)), "nesting too deep");
  EXPECT_EQ(parse_message(nested_vecs(100000)), "nesting too deep");

  // Joined ampersands, as in &&&u8. Two of them look like the && operator, but in a type each one
  // is a reference and a level of its own.
  auto references = [](std::size_t depth) {
    tokens::TokenStream field = tokens_of("f:");
    for (std::size_t i = 0; i < depth; ++i) field.push(tokens::Punct('&', tokens::Spacing::Joint, {}));
    field.push(tokens::Ident("u8", {}));
    tokens::TokenStream def = tokens_of("struct S");
    def.push(tokens::Group(tokens::Delimiter::Brace, std::move(field), {}));
    return def;
  };
  EXPECT_EQ(parse_message(references(1000)), "ok");
  EXPECT_EQ(parse_message(references(100000)), "nesting too deep");

  // Nests bounds inside generic arguments: a depth of 2 gives T: A<Item: A<Item: B>>. This reaches
  // the limit through the generic parameter list instead of through a field's type.
  auto bindings = [](std::size_t depth) {
    tokens::TokenStream bound = tokens_of("T:");
    for (std::size_t i = 0; i < depth; ++i) bound.append(tokens_of("A<Item:"));
    bound.append(tokens_of("B"));
    for (std::size_t i = 0; i < depth; ++i) bound.push(tokens::Punct('>', tokens::Spacing::Alone, {}));
    // The opening bracket can be tokenized without its partner because angle brackets are not
    // groups. The matching one comes with the last append.
    tokens::TokenStream def = tokens_of("struct S<");
    def.append(std::move(bound));
    def.append(tokens_of(">;"));
    return def;
  };
  EXPECT_EQ(parse_message(bindings(400)), "ok");
  EXPECT_EQ(parse_message(bindings(100000)), "nesting too deep");
}

double seconds_to_parse(const tokens::TokenStream& stream) {
  // A steady clock is used because the system clock may be set back or forward during the run.
  const auto start = std::chrono::steady_clock::now();
  // The result is checked inside the timed part so that input refused early cannot pass as a fast
  // parse.
  EXPECT_EQ(parse_message(stream), "ok");
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

tokens::TokenStream enum_with_variants(int count) {
  std::string source = "enum E {";
  for (int i = 0; i < count; ++i) {
    // Variant 7 becomes V7(u8, Vec<T>) = 7 << 1, so each discriminant holds a << with no closing
    // bracket to match. A parser that searched ahead for one would read the rest of the enum for
    // each variant, which is quadratic work.
    source += " V" + std::to_string(i) + "(u8, Vec<T>) = " + std::to_string(i) + " << 1,";
  }
  source += " }";
  return tokens_of(source);
}

tokens::TokenStream struct_with_fields(std::size_t bytes) {
  std::string source = "struct S {";
  // Stops once the text has reached the size asked for, so the result may exceed it by part of a
  // field and the closing brace.
  while (source.size() < bytes) {
    // The current length serves as the field number. It grows with each field, which keeps the
    // names distinct: the first is f10 and the next f64.
    source += " #[doc = \"f\"] pub f" + std::to_string(source.size()) +
              ": Option<Box<dyn Fn(&u8) -> u8>>,";
  }
  source += " }";
  return tokens_of(source);
}

// Large inputs take time in proportion to their size: either they parse in well under a second,
// as an optimised build does, or, in a slow build (sanitizers, no optimisation), four times the
// input takes clearly less than the sixteen times that quadratic work would.
TEST(SyntaxParse, LargeDefinitionsParseInLinearTime) {
  // The larger input of each pair is four times the smaller, which is what the factor in the
  // checks below relies on.
  const double quarter_enum = seconds_to_parse(enum_with_variants(5000));
  const double whole_enum = seconds_to_parse(enum_with_variants(20000));
  const double quarter_struct = seconds_to_parse(struct_with_fields(250000));
  const double whole_struct = seconds_to_parse(struct_with_fields(1000000));
  std::cout << "5,000 / 20,000 variants: " << quarter_enum << " / " << whole_enum
            << " s; 250 kB / 1 MB of fields: " << quarter_struct << " / " << whole_struct << " s\n";
  // The factor 8 lies midway between linear growth, about 4, and quadratic growth, about 16. If
  // the quarter takes 0.2 s, a linear parser needs about 0.8 s and passes the 1.6 s limit, while a
  // quadratic one needs about 3.2 s and fails. The 0.5 s branch keeps noise in very short timings
  // from failing the test.
  EXPECT_TRUE(whole_enum < 0.5 || whole_enum < 8 * quarter_enum);
  EXPECT_TRUE(whole_struct < 0.5 || whole_struct < 8 * quarter_struct);
}

}  // namespace
}  // namespace morv::syntax
