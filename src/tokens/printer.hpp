#pragma once

// Token streams as Rust source text, the way `proc_macro::TokenStream::to_string` writes them.

#include "support/text.hpp"
#include "tokens/token_stream.hpp"

namespace morv::tokens {

// The text rustc's `to_string` gives for a stream made of these token trees: a blank between
// tokens except where rustc leaves it out (after `Joint` punctuation, before `,` `;` `.`, after
// `.`, in `#[`, `$x`, `f(`), braces spaced inside, and lines broken where they pass 78 columns.
String to_string(const TokenStream& stream);
String to_string(const TokenTree& tree);

}  // namespace morv::tokens
