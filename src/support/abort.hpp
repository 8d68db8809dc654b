#pragma once

#include <string>

namespace morv {

// An aborted expansion: input that is no type definition, a union, or a field marked as the
// cause twice. The only exception the core throws on purpose; the C ABI turns it, and every
// other fault, into an abort message.
struct Abort {
  std::string message;
};

}  // namespace morv
