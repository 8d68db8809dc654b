#pragma once

// Writing the core's texts to standard streams, for test messages and diagnostics.

#include <ostream>

#include "support/text.hpp"

namespace morv {

inline std::ostream& operator<<(std::ostream& out, Str text) {
  return out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

inline std::ostream& operator<<(std::ostream& out, const String& text) { return out << text.view(); }

}  // namespace morv
