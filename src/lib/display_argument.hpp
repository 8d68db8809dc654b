#pragma once

#include "lib/error.hpp"
#include "structure/structure.hpp"
#include "support/result.hpp"
#include "syntax/ast.hpp"

namespace morv {

// The binding name of the field that one display argument selects: by position (an integer
// literal or a word `_<digits>`) or by field name.
Result<tokens::TokenStream, Error> display_argument(const structure::Structure& s,
                                                    const structure::VariantView& v,
                                                    const syntax::NestedItem& arg);

}  // namespace morv
