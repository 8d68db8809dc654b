#pragma once

#include "support/abort.hpp"
#include "tokens/token_stream.hpp"

namespace morv {

// One expansion of `#[derive(Morv)]`: the definition's tokens in, the generated tokens out.
// Throws Abort. `*is_error`, when given, tells whether the output is a compile error (an
// `Error` about the display attributes) rather than the implementations.
tokens::TokenStream expand_derive(const tokens::TokenStream& input, bool* is_error = nullptr);

}  // namespace morv
