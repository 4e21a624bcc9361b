// SPDX-License-Identifier: GPL-3.0-or-later
// A meter's number, as a test writes it, in units of its last digit.
#pragma once

#include <cstdint>
#include <string_view>

namespace test_support {

// A meter's number as its digits say, in units of its last digit: "-2,14"
// gives -214.
inline std::int64_t shownUnits(std::string_view number) {
  const bool negative = !number.empty() && number.front() == '-';
  std::int64_t units = 0;
  for (const char c : number)
    units = c >= '0' && c <= '9' ? units * 10 + (c - '0') : units;
  return negative ? -units : units;
}

}  // namespace test_support
