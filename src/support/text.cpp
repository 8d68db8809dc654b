/*
 * Writes a number as decimal text, collecting digits from the lowest up and then reversing them.
 */
#include "support/text.hpp"

namespace morv {

String decimal(std::uint64_t value) {
  // The largest 64-bit value has 20 digits.
  char digits[20];
  std::size_t count = 0;
  do {
    digits[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  String out;
  while (count > 0) out.push_back(digits[--count]);
  return out;
}

}  // namespace morv
