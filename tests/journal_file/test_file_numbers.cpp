// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the stored files' numbers: the meters' fixed-point numbers read
// back and written again, the meters' texts read only with their units, and
// the exact photon energy against the box.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "journal_file/file_numbers.h"
#include "model/bench_readings.h"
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
    EXPECT_EQ(texts::fixedPointText(*c.units, c.decimals, ","), c.text);
  }
}

INSTANTIATE_TEST_SUITE_P(Numbers, Fixed, testing::ValuesIn(kFixedCases));

TEST(MeterTexts, GiveTheirValuesOnlyWithTheirUnits) {
  EXPECT_EQ(journal::voltmeterHundredths("-2,14 вольт"), -214);
  EXPECT_EQ(journal::microammeterThousandths("3,141  мкА"), 3141);
  EXPECT_EQ(journal::microammeterThousandths("3,141 мкА"), std::nullopt);
  EXPECT_EQ(journal::voltmeterHundredths("-2,14"), std::nullopt);
}

// The journal's exact column and the photon-energy box tell the same
// reading at every frequency of the field: the exact value, written in its
// fewest digits, begins with the box's thousandths.
TEST(ExactText, PhotonEnergyAgreesWithTheBox) {
  for (std::int32_t f = 300; f <= 2000; ++f) {
    const model::BenchReadings r = model::readingsFor({50, f, 0, false}, 2.0);
    std::string exact = journal::exactText(r.photonEnergy);
    if (exact.find(',') == std::string::npos)
      exact += ",";
    exact.append(3, '0');  // room for the thousandths however few the digits
    const std::size_t comma = exact.find(',');
    const std::int64_t shown =
        std::stoll(exact.substr(0, comma)) * 1000 + std::stoll(exact.substr(comma + 1, 3));
    ASSERT_EQ(shown, r.photonEnergyThousandths) << f;
  }
}

}  // namespace
