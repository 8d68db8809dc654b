#pragma once


#include "support/text.hpp"
#include "support/optional.hpp"
#include "lib/error.hpp"
#include "support/result.hpp"
#include "syntax/ast.hpp"

namespace morv {

// The display attribute among one variant's attributes: the only readable `morv` meta item,
// which must be a list. None when there is no readable `morv` item.
Result<Optional<syntax::MetaItem>, Error> find_error_msg(
    const Vec<syntax::Attribute>& attrs);

}  // namespace morv
