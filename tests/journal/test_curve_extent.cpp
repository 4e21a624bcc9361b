// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of what a group's points show of its curve: a current-voltage curve
// needs its stopping voltage, a rise and a saturation, and the saturation
// voltage two points at the saturation current.
#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <vector>

#include "exercise_journal.h"
#include "journal/curve_analysis.h"
#include "journal/curve_extent.h"
#include "sample_points.h"

namespace {

using journal_test::caseName;

struct ExtentCase {
  const char* name;
  std::vector<std::pair<const char*, const char*>> shown;  // volts, microamps
  int rising;
  int saturated;
  bool saturationVoltage;
  bool curve;
};

void PrintTo(const ExtentCase& c, std::ostream* os) {
  *os << c.name;
}

const ExtentCase kExtentCases[] = {
    {"stopping_voltage_and_saturation_current_alone",
     {{"-2,14", "0,000"}, {"-2,13", "0,005"}, {"5,00", "3,141"}},
     1,
     1,
     false,
     false},
    {"fewest_points_of_a_curve",
     {{"-2,14", "0,000"},
      {"-2,13", "0,005"},
      {"-1,00", "1,212"},
      {"1,00", "3,141"},
      {"5,00", "3,141"}},
     2,
     2,
     true,
     true},
    {"saturation_within_the_meters_last_digit",
     {{"-2,14", "0,000"},
      {"-2,13", "0,005"},
      {"-1,00", "1,212"},
      {"0,99", "3,140"},
      {"5,00", "3,141"}},
     2,
     2,
     true,
     true},
    {"no_point_without_current_below",
     {{"-2,13", "0,005"}, {"-1,00", "1,212"}, {"1,00", "3,141"}, {"5,00", "3,141"}},
     2,
     2,
     true,
     false},
    {"a_voltage_shown_twice_counts_once",
     {{"-2,14", "0,000"},
      {"-1,00", "1,212"},
      {"-1,00", "1,213"},
      {"1,00", "3,141"},
      {"5,00", "3,141"}},
     1,
     2,
     true,
     false},
    {"one_rise_and_a_plateau",
     {{"-2,14", "0,000"}, {"-2,13", "0,005"}, {"1,00", "3,141"}, {"5,00", "3,141"}},
     1,
     2,
     true,
     false},
};

class Extent : public testing::TestWithParam<ExtentCase> {};

TEST_P(Extent, CountsTheRiseAndTheSaturation) {
  const ExtentCase& c = GetParam();
  std::vector<journal::Point> points;
  for (const auto& [volts, microamps] : c.shown)
    points.push_back(
        journal_test::shownPoint(static_cast<std::int64_t>(points.size()) + 1, volts, microamps));
  const journal::Analysis analysis = journal::analyse(points);
  ASSERT_EQ(analysis.groups.size(), 1u);
  const journal::CurveGroup& g = analysis.groups.front();
  const journal::CurveExtent extent = journal::curveExtent(g);
  EXPECT_EQ(extent.rising, c.rising);
  EXPECT_EQ(extent.saturated, c.saturated);
  EXPECT_EQ(journal::showsSaturationVoltage(g), c.saturationVoltage);
  EXPECT_EQ(journal::isCurrentVoltageCurve(g), c.curve);
}

INSTANTIATE_TEST_SUITE_P(Groups, Extent, testing::ValuesIn(kExtentCases), caseName<ExtentCase>);

// Of the eleven groups of a whole exercise, the one swept across the slider
// is the curve; the four saturation currents and six stopping voltages are
// not.
TEST(Extent, TheExercisesCurveAloneIsOne) {
  const journal::Journal j = exercise::exerciseJournal(exercise::kPointsPerSeries);
  const journal::Analysis analysis = journal::analyse(j.points());
  ASSERT_EQ(analysis.groups.size(), 11u);
  for (const journal::CurveGroup& g : analysis.groups) {
    const bool theCurve = g.key.intensity == exercise::kCurveIntensity &&
                          g.key.frequency == exercise::kCurveFrequency;
    EXPECT_EQ(journal::isCurrentVoltageCurve(g), theCurve)
        << g.key.intensity << " mW/m², " << g.key.frequency << " THz";
  }
}

}  // namespace
