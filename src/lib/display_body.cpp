/*
 * Builds the Display implementation from the variants' `morv` attributes. display_body first asks
 * whether at least one variant has a usable attribute, and without one returns an empty Optional
 * so that no implementation is written. Otherwise display_arm must succeed for each variant; the
 * arms are joined in variant order and the first Error ends the work. display_implementation then
 * puts the joined arms into the `fmt` method.
 */
#include "lib/display_body.hpp"

#include "support/optional.hpp"
#include "lib/display_argument.hpp"
#include "lib/display_attribute.hpp"
#include "quote/quote.hpp"
#include "syntax/meta.hpp"

namespace morv {

using structure::VariantView;
using syntax::MetaItem;
using tokens::Span;
using tokens::TokenStream;

namespace {

// Errors met while deciding whether a display implementation is wanted are dropped.
bool any_display_attribute(const structure::Structure& s) {
  for (const VariantView& v : s.variants) {
    // A malformed attribute does not count here. Its error is reported by display_arm, and so only
    // when another variant has a usable attribute.
    auto lookup = find_error_msg(*v.attrs);
    if (lookup.ok() && lookup.value()) return true;
  }
  return false;
}

Result<TokenStream, Error> display_arm(const structure::Structure& s, const VariantView& v) {
  auto lookup = find_error_msg(*v.attrs);
  if (!lookup.ok()) return morv::move(lookup).error();
  // Reached only after some variant was found to have the attribute, so the rule is all variants
  // or none.
  if (!lookup.value()) return Error(v.name->span(), "All variants must have display attribute.");
  const MetaItem& msg = *lookup.value();
  if (msg.nested.empty()) {
    return Error(syntax::node_span(msg), "Expected at least one argument to morv attribute");
  }
  const MetaItem* nv = msg.nested.front().meta();
  // The null test comes first because a literal item has no meta item. The form test also guards
  // the use of `nv->value` below.
  if (nv == nullptr || nv->form != MetaItem::Form::NameValue || nv->name.text() != "display") {
    return Error(syntax::node_span(msg),
                 "Morv attribute must begin `display = \"\"` to control the Display message.");
  }
  TokenStream format_string = syntax::to_tokens(*nv->value);

  const Span span = Span::call_site();
  TokenStream args;
  // The table is built only when arguments follow the format string. Otherwise the loop does not
  // run and the empty table is not searched.
  const FieldsByName fields = msg.nested.size() > 1 ? FieldsByName(v) : FieldsByName();
  for (std::size_t i = 1; i < msg.nested.size(); ++i) {
    auto arg = display_argument(s, v, fields, msg.nested[i]);
    if (!arg.ok()) return morv::move(arg).error();
    // Each argument brings its own leading comma, so `args` can follow the format string directly:
    // two arguments give `, a , b`, and none leaves `write ! ( f , "..." )` well formed.
    quote::append(args, span, ", #arg", {{"arg", arg.value()}});
  }
  return quote::quote(span, "#pat => { return write ! ( f , #format_string #args ) }",
                      {{"pat", structure::variant_pattern(s, v)},
                       {"format_string", format_string},
                       {"args", args}});
}

}  // namespace

Result<Optional<TokenStream>, Error> display_body(const structure::Structure& s) {
  // An empty Optional, unlike an empty stream, tells the caller to write no implementation at all.
  if (!any_display_attribute(s)) return Optional<TokenStream>();
  TokenStream tokens;
  for (const VariantView& v : s.variants) {
    auto arm = display_arm(s, v);
    if (!arm.ok()) return morv::move(arm).error();
    tokens.append(morv::move(arm).value());
  }
  return Optional<TokenStream>(morv::move(tokens));
}

TokenStream display_implementation(const structure::Structure& s, TokenStream body) {
  const TokenStream trait_path = quote::quote(Span::call_site(), ":: morvane :: _core :: fmt :: Display");
  // Each arm returns from `fmt`, so the `write !` after the match is normally unreachable, which
  // is why the method allows unreachable code.
  const TokenStream method = quote::quote(
      Span::call_site(),
      "# [ allow ( unreachable_code ) ] "
      "fn fmt ( & self , f : & mut :: morvane :: _core :: fmt :: Formatter ) "
      "-> :: morvane :: _core :: fmt :: Result "
      "{ match * self { #body } write ! ( f , \"An error has occurred.\" ) }",
      {{"body", body}});
  return structure::wrapped_implementation(s, trait_path, method);
}

}  // namespace morv
