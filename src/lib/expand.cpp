#include "lib/expand.hpp"

#include "lib/morv_derive.hpp"
#include "syntax/parse.hpp"
#include "tokens/escape.hpp"

namespace morv {

tokens::TokenStream expand_derive(const tokens::TokenStream& input) {
  auto parsed = syntax::parse_type_definition(input);
  if (!parsed.ok()) {
    throw Abort{"Failed to parse input to `#[derive(Morv)]`: Error(" +
                tokens::debug_quoted(parsed.error().message) + ")"};
  }
  return morv_derive(structure::build_structure(parsed.value()));
}

}  // namespace morv
