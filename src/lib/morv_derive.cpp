/*
 * Generates the implementations that the derive yields. each_variant is given the arm functions
 * for causes and backtraces, their output fills two `match * self` blocks, and
 * wrapped_implementation puts the methods into a constant. display_body then decides whether a
 * Display implementation follows; an Error from it discards everything built before.
 */
#include "lib/morv_derive.hpp"

#include "support/utility.hpp"
#include "lib/arms.hpp"
#include "lib/display_body.hpp"
#include "quote/quote.hpp"

namespace morv {

using tokens::Span;
using tokens::TokenStream;

Result<TokenStream, Error> morv_derive_impl(structure::Structure s) {
  const Span span = Span::call_site();
  // Built in this order: the cause arms may abort before any display attribute is read.
  TokenStream make_dyn = quote::quote(span, "& dyn");
  // The name becomes a string literal for `concat !`: type `Foo` in module `a::b` reports
  // `a::b::Foo`.
  TokenStream ty_name = quote::string_literal(s.definition->name.text());
  TokenStream cause_body = structure::each_variant(s, cause_arm_body);
  TokenStream bt_body = structure::each_variant(s, backtrace_arm_body);
  TokenStream trait_path = quote::quote(span, ":: morvane :: Morv");
  // The arms leave by `return`, so the `None` after each match only gives the method body a value
  // of its declared type.
  TokenStream body = quote::quote(
      span,
      "fn name ( & self ) -> Option < & str > "
      "{ Some ( concat ! ( module_path ! ( ) , \"::\" , #ty_name ) ) } "
      "# [ allow ( unreachable_code ) ] "
      "fn cause ( & self ) -> :: morvane :: _core :: option :: Option < #make_dyn ( :: morvane :: Morv ) > "
      "{ match * self { #cause_body } None } "
      "# [ allow ( unreachable_code ) ] "
      "fn backtrace ( & self ) -> :: morvane :: _core :: option :: Option < & :: morvane :: Backtrace > "
      "{ match * self { #bt_body } None }",
      {{"ty_name", ty_name}, {"make_dyn", make_dyn}, {"cause_body", cause_body}, {"bt_body", bt_body}});
  TokenStream output = structure::wrapped_implementation(s, trait_path, body);

  auto display = display_body(s);
  if (!display.ok()) return morv::move(display).error();
  // The stream is appended after the first implementation, so the output order is fixed.
  if (display.value()) output.append(display_implementation(s, morv::move(*display.value())));
  return output;
}

// Makes the same choice as expand_derive but does not tell the caller which kind of output it got.
TokenStream morv_derive(structure::Structure s) {
  auto generated = morv_derive_impl(morv::move(s));
  if (!generated.ok()) return morv::move(generated).error().into_tokens();
  return morv::move(generated).value();
}

}  // namespace morv
