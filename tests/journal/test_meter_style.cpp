// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the text helpers under the journal: the meters' fixed-point
// numbers, the speed text and the local-time check.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "journal/journal_point.h"
#include "journal/meter_style.h"
#include "model/bench_readings.h"

namespace {

struct FixedCase {
  const char* text;
  int decimals;
  std::optional<std::int64_t> units;  // empty: not a meter number
};

void PrintTo(const FixedCase& c, std::ostream* os) {
  *os << '"' << c.text << '"';
}

// Units are the value times ten to the power `decimals`: 15,707 with three decimals is 15707. In
// -0,50 the sign has to survive a whole part of zero, giving -50. The refused texts have too few
// or too many decimals, no whole part, a point for the comma, a plus sign or no digits; the last
// is refused although 123456789012345600 would fit in 64 bits.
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
  // A refused text has no units to write back, so the round trip runs just for the accepted ones.
  if (c.units) {
    EXPECT_EQ(journal::fixedText(*c.units, c.decimals), c.text);
  }
}

INSTANTIATE_TEST_SUITE_P(Numbers, Fixed, testing::ValuesIn(kFixedCases));

// The unit is part of the match down to its spacing: мкА needs two spaces before it, and a bare
// number gives nothing.
TEST(MeterTexts, GiveTheirValuesOnlyWithTheirUnits) {
  EXPECT_EQ(journal::voltmeterHundredths("-2,14 вольт"), -214);
  EXPECT_EQ(journal::microammeterThousandths("3,141  мкА"), 3141);
  EXPECT_EQ(journal::microammeterThousandths("3,141 мкА"), std::nullopt);
  EXPECT_EQ(journal::voltmeterHundredths("-2,14"), std::nullopt);
}

struct SpeedCase {
  double metresPerSecond;
  const char* text;
};

void PrintTo(const SpeedCase& c, std::ostream* os) {
  *os << c.metresPerSecond;
}

// 999.6 rounds to 1000 at three figures, so the rounding must carry into the power: 1,00·10³ and
// not 10,00·10². Zero is written without a power, and a negative speed gives an empty text.
const SpeedCase kSpeedCases[] = {
    {867626.05, "8,68·10⁵ м/с"}, {999.6, "1,00·10³ м/с"}, {1.2e6, "1,20·10⁶ м/с"},
    {0.00123, "1,23·10⁻³ м/с"},  {0.0, "0 м/с"},          {-1.0, ""},
};

class Speed : public testing::TestWithParam<SpeedCase> {};

TEST_P(Speed, HasThreeFiguresAndASuperscriptPower) {
  EXPECT_EQ(journal::speedText(GetParam().metresPerSecond), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Speeds, Speed, testing::ValuesIn(kSpeedCases));

TEST(JournalTime, TakesOnlyARealLocalTimeWithItsOffset) {
  for (const char* good :
       {"2026-12-22T10:15:03+03:00", "2028-02-29T23:59:59-09:30", "2026-01-01T00:00:00Z"}) {
    EXPECT_TRUE(journal::isJournalTime(good)) << good;
  }
  for (const char* bad : {"2026-12-22T10:15:03", "2026-12-22 10:15:03+03:00",
                          "2027-02-29T10:15:03+03:00", "2026-12-22T24:00:00+03:00",
                          "2026-12-22T10:15:03+3:00", "2026-12-22T10:15:03.123+03:00", ""}) {
    EXPECT_FALSE(journal::isJournalTime(bad)) << bad;
  }
  EXPECT_EQ(journal::clockText("2026-12-22T10:15:03+03:00"), "10:15:03");
}

// The journal's exact column and the photon-energy box tell the same
// reading at every frequency of the field: the exact value, written in its
// fewest digits, begins with the box's thousandths.
TEST(ExactText, PhotonEnergyAgreesWithTheBox) {
  for (std::int32_t f = 300; f <= 2000; ++f) {
    const model::BenchReadings r = model::readingsFor({50, f, 0, false}, 2.0);
    std::string exact = journal::exactText(r.photonEnergy);
    // A whole number is written without a comma, so one is added to give the split below a place
    // to cut.
    if (exact.find(',') == std::string::npos)
      exact += ",";
    exact.append(3, '0');  // room for the thousandths however few the digits
    const std::size_t comma = exact.find(',');
    // The digits are cut, not rounded: at 1000 the exact text 4,14 is padded to 4,14000 and gives
    // 4 * 1000 + 140 = 4140.
    const std::int64_t shown =
        std::stoll(exact.substr(0, comma)) * 1000 + std::stoll(exact.substr(comma + 1, 3));
    ASSERT_EQ(shown, r.photonEnergyThousandths) << f;
  }
}

}  // namespace
