#pragma once

#include "support/abort.hpp"
#include "tokens/token_stream.hpp"

namespace morv {

// One expansion of `#[derive(Morv)]`: the definition's tokens in, the generated tokens out.
// Throws Abort.
tokens::TokenStream expand_derive(const tokens::TokenStream& input);

}  // namespace morv
