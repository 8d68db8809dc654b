/*
 * Collects the run of `#` and `[...]` pairs at the cursor; finding none is success too, and
 * entries already in `out` stay.
 */
#include "syntax/attributes.hpp"

#include "support/text.hpp"

namespace morv::syntax {

bool parse_outer_attributes(Parser& p, Vec<Attribute>* out) {
  while (p.peek_punct('#') && p.peek_group(Delimiter::Bracket, 1)) {
    Punct pound = *p.peek()->punct();
    Group brackets = *p.peek(1)->group();
    p.bump(2);
    if (out != nullptr) out->push_back(Attribute{pound, morv::move(brackets)});
  }
  return true;
}

}  // namespace morv::syntax
