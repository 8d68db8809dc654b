#pragma once

#include "lib/error.hpp"
#include "structure/structure.hpp"
#include "support/result.hpp"

namespace morv {

// The generated tokens: the wrapped error-trait implementation, then the display
// implementation when there is one; or the first error in the display attributes.
Result<tokens::TokenStream, Error> morv_derive_impl(structure::Structure s);

// The output: what morv_derive_impl generated, or its error's `compile_error!` alone.
tokens::TokenStream morv_derive(structure::Structure s);

}  // namespace morv
