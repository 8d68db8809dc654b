/*
 * Builds token streams by hand to pin down how groups are owned: copies share them, and releasing
 * a very deep chain must not use call stack for each level.
 */
#include <gtest/gtest.h>

#include "tokens/token_stream.hpp"

namespace morv::tokens {
namespace {

TEST(TokenStream, DeepNestingIsReleasedWithoutRecursion) {
  TokenStream stream;
  stream.push(Ident("x", Span()));
  for (int depth = 0; depth < 100000; ++depth) {
    TokenStream outer;
    // Each turn wraps the whole previous stream, so the outermost stream holds one token at any
    // depth.
    outer.push(Group(depth % 2 ? Delimiter::Parenthesis : Delimiter::None, std::move(stream), Span()));
    stream = std::move(outer);
  }
  TokenStream copy = stream;  // shared groups are left to their other owner
  stream = TokenStream();
  EXPECT_EQ(copy.size(), 1u);
}

TEST(TokenStream, CopiesShareGroupsAndAppendKeepsOrder) {
  TokenStream inner;
  inner.push(Punct(':', Spacing::Joint, Span::at(3, true, 1, 2)));
  TokenStream a;
  a.push(Group(Delimiter::Brace, inner, Span::at(1, true, 1, 1)));
  TokenStream b = a;
  EXPECT_EQ(&a[0].group()->stream(), &b[0].group()->stream());
  b.append(a);
  b.append(TokenStream(a));
  ASSERT_EQ(b.size(), 3u);
  EXPECT_EQ(b[2].group()->stream()[0].punct()->spacing(), Spacing::Joint);
  EXPECT_EQ(b[1].span(), Span::at(1, true, 1, 1));
}

}  // namespace
}  // namespace morv::tokens
