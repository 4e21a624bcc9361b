// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the line through the origin of saturation current against
// intensity. The expected numbers were computed outside this code with
// Python's exact rationals: slope = sum I i / sum I^2, error =
// sqrt(sum (i - slope I)^2 / (n - 1) / sum I^2), the root in 40-digit decimals.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "fit/saturation_fit.h"

namespace {

using fit::fitSaturation;
using fit::SaturationPoint;

struct OriginCase {
  const char* name;
  std::vector<SaturationPoint> points;  // intensity mW/m^2, current uA
  double slope;                         // uA per mW/m^2
  double slopeError;
  int pointsUsed;
};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

const OriginCase kCases[] = {
    // 0.03141592 uA per mW/m^2 exactly: no scatter, no error.
    {"OnTheLine", {{50, 1.570796}, {100, 3.141592}, {500, 15.70796}}, 0.03141592, 0.0, 3},
    // The microammeter's truncated saturation readings.
    {"TruncatedReadings",
     {{50, 1.570}, {100, 3.141}, {200, 6.283}, {500, 15.707}},
     0.031413884297520664,
     8.6940682303358122e-07,
     4},
    // A point at zero intensity adds to the scatter but not to sum I^2.
    {"ScatterWithZeroIntensity",
     {{0, 0.02}, {100, 3.0}, {200, 6.5}, {300, 9.2}},
     0.031142857142857142,
     0.00050601820300134209,
     4},
    {"OnePointNoError", {{250, 7.853}}, 0.031412000000000002, 0.0, 1},
    {"NonFiniteLeftOut", {{250, 7.853}, {kNaN, 1.0}, {100, kNaN}}, 0.031412000000000002, 0.0, 1},
};

void PrintTo(const OriginCase& c, std::ostream* os) {
  *os << c.name;
}

class OriginCases : public testing::TestWithParam<OriginCase> {};

TEST_P(OriginCases, MatchTheIndependentFit) {
  const OriginCase& c = GetParam();
  const auto outcome = fitSaturation(c.points);
  ASSERT_TRUE(outcome.fit);
  EXPECT_NEAR(outcome.fit->slope, c.slope, 1e-12 * c.slope);
  EXPECT_NEAR(outcome.fit->slopeError, c.slopeError, 1e-11 * c.slopeError + 1e-17);
  EXPECT_EQ(outcome.fit->points, c.pointsUsed);
}

INSTANTIATE_TEST_SUITE_P(Fit, OriginCases, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<OriginCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(SaturationFit, WithoutIntensityGivesNoLine) {
  const std::vector<std::vector<SaturationPoint>> sets = {{}, {{0, 0.0}, {0, 1.2}}, {{kNaN, 3.1}}};
  for (const auto& points : sets) {
    const auto outcome = fitSaturation(points);
    EXPECT_FALSE(outcome.fit);
    EXPECT_EQ(outcome.problem, fit::SaturationProblem::NoIntensity);
  }
}

}  // namespace
