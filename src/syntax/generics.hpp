#pragma once

// Generic parameters, bounds and where clauses.

#include "syntax/ast.hpp"
#include "syntax/parser.hpp"
#include "syntax/types.hpp"

namespace morv::syntax {

// Reads `< params >` into `out` (lt, params, gt); with no `out` the parameters are only read
// through, as for a `for<'a>` binder.
bool parse_generic_params(Parser& p, Generics* out = nullptr);

// Reads `where` and its predicates, when the cursor is at `where`.
bool parse_where_clause(Parser& p, Generics& out);

// Reads bounds separated by `+`; none at all is allowed. With Plus::Forbidden, one bound.
bool parse_bounds(Parser& p, Plus plus);

// Reads one bound: a lifetime, `use<...>`, a parenthesised bound, or a trait path with its
// binder and modifiers (`for<'a>`, `?`, `~const`, `const`, `async`, `!`); `binder_read` when a
// `for<...>` before it has been read already.
bool parse_bound(Parser& p, bool binder_read = false);

// Reads lifetimes separated by `+`, as a lifetime parameter's bounds.
bool parse_lifetime_bounds(Parser& p);

}  // namespace morv::syntax
