// SPDX-License-Identifier: GPL-3.0-or-later
// The identifier from randombytes_buf, written by sodium_bin2hex.
#include "teacher/run_id.h"

#include <sodium.h>

#include <array>

#include "teacher/sodium_setup.h"

namespace teacher {

// Draws 16 random bytes and spells them as 32 hexadecimal digits, and checks whether a text has
// that same shape.
std::string newRunId() {
  requireSodium();
  std::array<unsigned char, kRunIdDigits / 2> bytes{};
  randombytes_buf(bytes.data(), bytes.size());
  // One place more than the digits, for the zero sodium_bin2hex ends with; the returned string
  // leaves it out.
  std::array<char, kRunIdDigits + 1> hex{};
  sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
  return std::string(hex.data(), kRunIdDigits);
}

}  // namespace teacher
