#include "lib/expand.hpp"

namespace morv {

tokens::TokenStream expand_derive(const tokens::TokenStream&) {
  throw Abort{"the Morv expander is not built yet"};
}

}  // namespace morv
