#include "lib/display_attribute.hpp"

#include "support/optional.hpp"
#include "support/text.hpp"
#include "syntax/meta.hpp"

namespace morv {

using syntax::MetaItem;

Result<Optional<MetaItem>, Error> find_error_msg(const Vec<syntax::Attribute>& attrs) {
  Optional<MetaItem> error_msg;
  for (const syntax::Attribute& attr : attrs) {
    Optional<MetaItem> item = syntax::read_meta_item(attr);
    if (!item || item->name.text() != "morv") continue;
    // A second `morv` item is refused whatever its form, so this test comes first.
    if (error_msg) return Error(syntax::node_span(*item), "Cannot have two display attributes");
    if (item->form != MetaItem::Form::List) {
      return Error(syntax::node_span(*item), "morv attribute must take a list in parentheses");
    }
    error_msg = morv::move(item);
  }
  return error_msg;
}

}  // namespace morv
