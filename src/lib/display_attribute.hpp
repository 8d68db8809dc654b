#pragma once

#include <optional>
#include <vector>

#include "lib/error.hpp"
#include "support/result.hpp"
#include "syntax/ast.hpp"

namespace morv {

// The display attribute among one variant's attributes: the only readable `morv` meta item,
// which must be a list. None when there is no readable `morv` item.
Result<std::optional<syntax::MetaItem>, Error> find_error_msg(
    const std::vector<syntax::Attribute>& attrs);

}  // namespace morv
