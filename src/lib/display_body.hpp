#pragma once


#include "support/optional.hpp"
#include "lib/error.hpp"
#include "structure/structure.hpp"
#include "support/result.hpp"

namespace morv {

// The display arms of all variants, none when no variant has a display attribute in list form,
// or the first error in the display attributes.
Result<Optional<tokens::TokenStream>, Error> display_body(const structure::Structure& s);

// The wrapper constant holding `impl ... Display for <type> { fn fmt ... }` around the arms.
tokens::TokenStream display_implementation(const structure::Structure& s,
                                           tokens::TokenStream body);

}  // namespace morv
