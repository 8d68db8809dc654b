#pragma once

// The bodies of type definitions: visibility, fields and enum variants.


#include "support/text.hpp"
#include "syntax/ast.hpp"
#include "syntax/parser.hpp"

namespace morv::syntax {

enum class FieldContext { Named, Positional };

// Reads a visibility when one stands at the cursor and gives its tokens; `pub (T,)` before a
// positional field keeps the parentheses for the type.
bool parse_visibility(Parser& p, TokenStream* out);

// Reads the brace group `{ name: Type, ... }` at the cursor.
bool parse_named_fields(Parser& p, Fields& out);

// Reads the parenthesis group `(Type, ...)` at the cursor.
bool parse_unnamed_fields(Parser& p, Fields& out);

// Reads the brace group of an enum's variants at the cursor.
bool parse_variants(Parser& p, Vec<Variant>& out);

}  // namespace morv::syntax
