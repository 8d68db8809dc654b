#pragma once

// Expressions, read only far enough to find where they end.

#include "syntax/parser.hpp"

namespace morv::syntax {

// Reads one expression up to a `,` outside any group and angle brackets, or to the end of the
// group being read. An empty expression fails with "expected expression".
bool skip_expression(Parser& p);

}  // namespace morv::syntax
