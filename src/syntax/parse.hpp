#pragma once

#include <cstddef>

#include "support/result.hpp"
#include "syntax/ast.hpp"

namespace morv::syntax {

// How deeply groups, types, bounds and expressions may nest before the input is refused with
// "nesting too deep": far above real code, low enough to keep the parser's recursion small.
inline constexpr std::size_t max_nesting_depth = 1024;

// Parses a whole stream as one struct, enum or union definition with its outer attributes.
// Every token must be consumed.
Result<TypeDefinition, ParseError> parse_type_definition(const TokenStream& input);

}  // namespace morv::syntax
