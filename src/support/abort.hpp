#pragma once

#include "support/text.hpp"

namespace morv {

// An aborted expansion: input that is no type definition, a union, or a field marked as the
// cause twice. The only exception the core throws on purpose; the C ABI turns it, and every
// other fault, into an abort message.
struct Abort {
  String message;
};

// A fault of the expander itself, such as a malformed token template: never the user's doing.
struct InternalError {
  String message;
};

}  // namespace morv
