/*
 * Runs the derive from tokens to tokens: parse the definition, build its structure, generate the
 * implementations. A definition that does not parse throws Abort, while a display attribute
 * mistake is returned as ordinary output.
 */
#include "lib/expand.hpp"

#include "support/utility.hpp"
#include "lib/morv_derive.hpp"
#include "syntax/parse.hpp"
#include "tokens/escape.hpp"

namespace morv {

tokens::TokenStream expand_derive(const tokens::TokenStream& input, bool* is_error) {
  auto parsed = syntax::parse_type_definition(input);
  if (!parsed.ok()) {
    throw Abort{"Failed to parse input to `#[derive(Morv)]`: Error(" +
                tokens::debug_quoted(parsed.error().message) + ")"};
  }
  auto generated = morv_derive_impl(structure::build_structure(parsed.value()));
  // Not reached when an Abort is thrown, so the caller's value then stands.
  if (is_error != nullptr) *is_error = !generated.ok();
  if (!generated.ok()) return morv::move(generated).error().into_tokens();
  return morv::move(generated).value();
}

}  // namespace morv
