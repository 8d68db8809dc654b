#pragma once

// A token stream one token per line, for golden tests and the inspector.

#include "support/text.hpp"
#include "tokens/token_stream.hpp"

namespace morv::tokens {

// Each line holds, separated by tabs: the kind (`ident`, `punct`, `literal`, `open`, `close`),
// the text (for `open` and `close` the delimiter: `(`, `[`, `{` or `none`), the spacing
// (`joint` or `alone` for punctuation, `-` otherwise) and the span (`call-site`, `LINE:COLUMN`,
// or `#INDEX` for a span without a line). A group is its `open` line, its content and its
// `close` line, both with the group's span.
String dump(const TokenStream& stream);

}  // namespace morv::tokens
