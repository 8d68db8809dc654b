/*
 * Builds the `compile_error!` tokens at construction, so passing an Error upward moves a finished
 * stream.
 */
#include "lib/error.hpp"

#include "support/text.hpp"
#include "quote/quote.hpp"

namespace morv {

Error::Error(tokens::Span span, Str message)
    : tokens_(quote::quote(span, "compile_error ! ( #message ) ;",
                           {{"message", quote::string_literal(message)}})) {}

}  // namespace morv
