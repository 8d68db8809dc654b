#pragma once

// Types, paths and generic arguments.

#include <cstddef>

#include "support/text.hpp"
#include "syntax/ast.hpp"
#include "syntax/parser.hpp"

namespace morv::syntax {

// Whether a type may be a sum of bounds (`Trait + Send`): not after `&`, `*`, `->` or `as`,
// where a `+` belongs to what surrounds the type.
enum class Plus { Allowed, Forbidden };

// Reads one type. When `out` is given it receives the type's node, tokens included; nested
// types build no node.
bool parse_type(Parser& p, Plus plus, Type* out = nullptr);

// Reads `< args >`, counting the arguments.
bool parse_angle_arguments(Parser& p, std::size_t* count = nullptr);

// Reads a path as types and bounds write it (`::a::B<T>::C`, `Fn(A) -> B`), leaving the cursor
// after its last segment.
bool parse_type_path(Parser& p, Vec<PathSegment>* segments = nullptr);

// Reads `< Type as Trait >` or `< Type >`, the qualified self of a path.
bool parse_qualified_self(Parser& p);

// A const generic argument or default: a literal, a negative literal, a block or a path.
bool parse_const_argument(Parser& p);


}  // namespace morv::syntax
