// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the stored files' numbers: the meters' fixed-point numbers read
// back and written again, and the meters' texts read only with their units.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>

#include "journal_file/file_numbers.h"
#include "texts/fixed_point_text.h"

namespace {

struct FixedCase {
  const char* text;
  int decimals;
  std::optional<std::int64_t> units;  // empty: not a meter number
};

void PrintTo(const FixedCase& c, std::ostream* os) {
  *os << '"' << c.text << '"';
}

const FixedCase kFixedCases[] = {
    {"-2,14", 2, -214},
    {"-0,50", 2, -50},
    {"0,00", 2, 0},
    {"15,707", 3, 15707},
    {"0,005", 3, 5},
    {"-1,500", 3, -1500},
    {"2,1", 2, std::nullopt},
    {"2,140", 2, std::nullopt},
    {",14", 2, std::nullopt},
    {"2.14", 2, std::nullopt},
    {"+2,14", 2, std::nullopt},
    {"-", 2, std::nullopt},
    {"1234567890123456,00", 2, std::nullopt},
};

class Fixed : public testing::TestWithParam<FixedCase> {};

TEST_P(Fixed, ReadsOnlyMeterNumbersAndWritesThemBack) {
  const FixedCase& c = GetParam();
  EXPECT_EQ(journal::parseFixed(c.text, c.decimals), c.units);
  if (c.units) {
    EXPECT_EQ(texts::fixedPointText(*c.units, c.decimals), c.text);
  }
}

INSTANTIATE_TEST_SUITE_P(Numbers, Fixed, testing::ValuesIn(kFixedCases));

TEST(MeterTexts, GiveTheirValuesOnlyWithTheirUnits) {
  EXPECT_EQ(journal::voltmeterHundredths("-2,14 вольт"), -214);
  EXPECT_EQ(journal::microammeterThousandths("3,141  мкА"), 3141);
  EXPECT_EQ(journal::microammeterThousandths("3,141 мкА"), std::nullopt);
  EXPECT_EQ(journal::voltmeterHundredths("-2,14"), std::nullopt);
}

}  // namespace
