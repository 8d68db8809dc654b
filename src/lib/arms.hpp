#pragma once

#include "structure/structure.hpp"

namespace morv {

// Whether the field carries a cause marker: an attribute named `cause` of any readable form, or
// a `morv` list whose first item is the bare word `cause`. Two markers abort the expansion.
bool is_cause(const structure::FieldBinding& bi);

// Whether the field's written type is a plain path ending in `Backtrace` with no arguments.
bool is_backtrace(const structure::FieldBinding& bi);

// `return Some ( :: morvane :: AsMorv :: as_morv ( <cause binding> ) )` or `return None`.
tokens::TokenStream cause_arm_body(const structure::VariantView& v);

// `return Some ( <backtrace binding> )` or `return None`.
tokens::TokenStream backtrace_arm_body(const structure::VariantView& v);

}  // namespace morv
