#pragma once

#include <new>  // std::exception, which std::bad_alloc derives from

#include "support/text.hpp"

namespace morv {

// An aborted expansion: input that is no type definition, a union, or a field marked as the
// cause twice. The only exception the core throws on purpose; the C ABI turns it, and every
// other fault, into an abort message.
struct Abort {
  String message;
};

// A fault of the expander itself, such as a malformed token template: never the user's doing.
// The C ABI reports it as it reports any other standard exception.
struct InternalError : std::exception {
  explicit InternalError(String text) : message(morv::move(text)) {}
  const char* what() const noexcept override { return message.c_str(); }

  String message;
};

}  // namespace morv
