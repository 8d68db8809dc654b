#include "lib/error.hpp"

#include "quote/quote.hpp"

namespace morv {

Error::Error(tokens::Span span, std::string_view message)
    : tokens_(quote::quote(span, "compile_error ! ( #message ) ;",
                           {{"message", quote::string_literal(message)}})) {}

}  // namespace morv
