#pragma once

#include <string_view>
#include <unordered_map>

#include "lib/error.hpp"
#include "structure/structure.hpp"
#include "support/result.hpp"
#include "syntax/ast.hpp"

namespace morv {

// A variant's named fields by name, the first of each name; made once per display attribute,
// so that the arguments cost time in proportion to their number, not times the fields'.
using FieldsByName = std::unordered_map<std::string_view, const structure::FieldBinding*>;
FieldsByName fields_by_name(const structure::VariantView& v);

// The binding name of the field that one display argument selects: by position (an integer
// literal or a word `_<digits>`) or by field name (looked up in `fields`, made from `v`).
Result<tokens::TokenStream, Error> display_argument(const structure::Structure& s,
                                                    const structure::VariantView& v,
                                                    const FieldsByName& fields,
                                                    const syntax::NestedItem& arg);

}  // namespace morv
