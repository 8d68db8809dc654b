// Broken input never crashes the parser: valid definitions with tokens dropped, repeated,
// swapped or wrapped in groups give a definition or a parse error, and every attribute of what
// parses reads as a meta item or as nothing.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "support/syntax_support.hpp"
#include "syntax/meta.hpp"
#include "syntax/parse.hpp"

namespace morv::syntax {
namespace {

using tokens::Delimiter;
using tokens::TokenStream;
using tokens::TokenTree;

const char* const seeds[] = {
    "#[derive(Morv)] #[morv(display = \"{} {x}\", 0, x, _1)] pub struct S<'a: 'b, T: ?Sized + "
    "for<'x> Fn(&'x u8) -> u8 = Box<dyn Error + Send>, const N: usize = {1 + 2}> where T: "
    "Iterator<Item: Clone>, [(); N]:, { #[cause] pub(crate) x: &'a mut T, y: [u8; N * 2], z: "
    "<T as Tr<u8>>::X, w: fn(a: u8, ...) -> !, v: impl Fn() + use<'a> }",
    "enum E<T> { #[morv(display = \"a\")] A(#[morv(cause)] T, Backtrace) = 1 << 3, B { x: u8 } "
    "= f::<u8, u16>() as isize, C = <T as Tr<A, B>>::X, D = |x: Vec<u8, u16>| -> u8 { x }, E = "
    "if a < b { 1 } else { m!(a, b) }, F }",
    "union U<T: Copy> where T: 'static { a: T, b: (u8, (u16,), [T]), c: *const (dyn A + 'static) }",
    "struct T(pub (A, B), pub(in a::b) u8, Vec<Vec<u8>>, (T), ::a::m![x]) where T: A;",
};

// One random edit of the top level or of a group at any depth.
TokenStream mutate(const TokenStream& stream, std::mt19937& rng, int depth = 0) {
  TokenStream out;
  if (stream.empty()) return out;
  std::uniform_int_distribution<std::size_t> pick(0, stream.size() - 1);
  const std::size_t at = pick(rng);
  const int edit = static_cast<int>(rng() % 6);
  for (std::size_t i = 0; i < stream.size(); ++i) {
    const TokenTree& tree = stream[i];
    if (i != at) {
      out.push(tree);
      continue;
    }
    switch (edit) {
      case 0:  // drop
        break;
      case 1:  // repeat
        out.push(tree);
        out.push(tree);
        break;
      case 2:  // swap with the next
        if (i + 1 < stream.size()) {
          out.push(stream[i + 1]);
          out.push(tree);
          ++i;
        } else {
          out.push(tree);
        }
        break;
      case 3:  // wrap in an invisible or another group
        out.push(tokens::Group(rng() % 2 ? Delimiter::None : Delimiter::Parenthesis,
                               [&] { TokenStream one; one.push(tree); return one; }(), {}));
        break;
      case 4:  // edit inside a group
        if (const tokens::Group* group = tree.group(); group != nullptr && depth < 8) {
          out.push(tokens::Group(group->delimiter(), mutate(group->stream(), rng, depth + 1),
                                 group->span()));
        } else {
          out.push(tree);
        }
        break;
      default:  // a stray token
        out.push(tokens::Punct("<>,:;=&'!#+"[rng() % 11], rng() % 2 ? tokens::Spacing::Joint
                                                                    : tokens::Spacing::Alone, {}));
        out.push(tree);
        break;
    }
  }
  return out;
}

TEST(SyntaxMutation, BrokenDefinitionsGiveAnErrorOrADefinitionAndNeverCrash) {
  std::mt19937 rng(20261221);
  std::size_t parsed = 0;
  std::size_t refused = 0;
  for (const char* seed : seeds) {
    const TokenStream original = testing::tokens_of(seed);
    ASSERT_EQ(testing::parse_message(original), "ok") << seed;
    for (int round = 0; round < 3000; ++round) {
      TokenStream stream = original;
      const int edits = 1 + static_cast<int>(rng() % 3);
      for (int e = 0; e < edits; ++e) stream = mutate(stream, rng);
      Result<TypeDefinition, ParseError> result = parse_type_definition(stream);
      if (!result.ok()) {
        EXPECT_FALSE(result.error().message.empty());
        ++refused;
        continue;
      }
      ++parsed;
      for (const Attribute& attr : result.value().attrs) {
        if (morv::Optional<MetaItem> item = read_meta_item(attr)) (void)node_span(*item);
      }
    }
  }
  EXPECT_GT(parsed, 0u);
  EXPECT_GT(refused, 0u);
}

}  // namespace
}  // namespace morv::syntax
