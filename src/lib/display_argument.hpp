#pragma once


#include "support/text.hpp"
#include "lib/error.hpp"
#include "structure/structure.hpp"
#include "support/result.hpp"
#include "syntax/ast.hpp"

namespace morv {

// A variant's named fields by name, the first of each name; made once per display attribute,
// so that the arguments cost time in proportion to their number, not times the fields'.
class FieldsByName {
 public:
  FieldsByName() = default;
  explicit FieldsByName(const structure::VariantView& v);

  // The first field called `name`, or null.
  const structure::FieldBinding* find(Str name) const;

 private:
  // An open-addressed table, its size a power of two at least twice the names'; null is free.
  Vec<const structure::FieldBinding*> slots_;
};

// The binding name of the field that one display argument selects: by position (an integer
// literal or a word `_<digits>`) or by field name (looked up in `fields`, made from `v`).
Result<tokens::TokenStream, Error> display_argument(const structure::Structure& s,
                                                    const structure::VariantView& v,
                                                    const FieldsByName& fields,
                                                    const syntax::NestedItem& arg);

}  // namespace morv
