// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the analysis's texts: the electron's speed to three figures with
// a superscript power of ten.
#include <gtest/gtest.h>

#include <ostream>

#include "lexicons.h"
#include "texts/analysis_texts.h"

using test_support::kRussian;

namespace {

struct SpeedCase {
  double metresPerSecond;
  const char* text;
};

void PrintTo(const SpeedCase& c, std::ostream* os) {
  *os << c.metresPerSecond;
}

const SpeedCase kSpeedCases[] = {
    {867626.05, "8,68·10⁵ м/с"}, {999.6, "1,00·10³ м/с"}, {1.2e6, "1,20·10⁶ м/с"},
    {0.00123, "1,23·10⁻³ м/с"},  {0.0, "0 м/с"},          {-1.0, ""},
};

class Speed : public testing::TestWithParam<SpeedCase> {};

TEST_P(Speed, HasThreeFiguresAndASuperscriptPower) {
  EXPECT_EQ(texts::speedText(kRussian, GetParam().metresPerSecond), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Speeds, Speed, testing::ValuesIn(kSpeedCases));

}  // namespace
