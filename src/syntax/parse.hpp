#pragma once

#include "support/result.hpp"
#include "syntax/ast.hpp"

namespace morv::syntax {

// Parses a whole stream as one struct, enum or union definition with its outer attributes.
// Every token must be consumed.
Result<TypeDefinition, ParseError> parse_type_definition(const TokenStream& input);

}  // namespace morv::syntax
