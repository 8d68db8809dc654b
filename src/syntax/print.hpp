#pragma once

// Syntax nodes printed back as the tokens they were read from, spans and spacing kept.
// (Attributes print with Attribute::to_tokens; meta items and literals in meta.hpp.)

#include "syntax/ast.hpp"

namespace morv::syntax {

TokenStream to_tokens(const Type& type);

// Attributes, `const`, name, `:` and bounds or type, `=` and default; the comma after the
// parameter is not part of it.
TokenStream to_tokens(const GenericParam& param);

// `where` and the predicates with the user's commas.
TokenStream to_tokens(const WhereClause& clause);

}  // namespace morv::syntax
