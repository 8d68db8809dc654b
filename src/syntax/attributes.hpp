#pragma once

// Outer attributes `# [ ... ]`.


#include "support/text.hpp"
#include "syntax/ast.hpp"
#include "syntax/parser.hpp"

namespace morv::syntax {

// Reads every outer attribute at the cursor, appending each to `out` when it is given.
bool parse_outer_attributes(Parser& p, Vec<Attribute>* out);

}  // namespace morv::syntax
