// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the instruments' number style: sign, integer part, comma and
// fraction digits with their leading zeros, to the ends of 64 bits.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "texts/fixed_point_text.h"

namespace {

struct FixedCase {
  std::int64_t units;
  int decimals;
  const char* text;
};

TEST(FixedPointText, WritesSignDigitsAndLeadingZeros) {
  const FixedCase cases[] = {
      {-214, 2, "-2,14"},
      {5, 3, "0,005"},
      {-5, 3, "-0,005"},
      {0, 2, "0,00"},
      {2898, 3, "2,898"},
      {7, 0, "7"},
      {std::numeric_limits<std::int64_t>::min(), 2, "-92233720368547758,08"},
      {std::numeric_limits<std::int64_t>::max(), 3, "9223372036854775,807"},
  };
  for (const FixedCase& c : cases)
    EXPECT_EQ(texts::fixedPointText(c.units, c.decimals, ","), c.text) << c.units;
}

}  // namespace
