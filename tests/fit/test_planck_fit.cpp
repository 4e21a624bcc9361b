// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the weighted fit of stopping voltage against frequency: a table of
// point sets with independently computed answers, the constants derived from
// the line, the pull of narrow intervals, each interval's estimate, and the
// sets that give a message.
//
// The expected numbers were computed outside this code with Python's exact
// rationals (fractions.Fraction) from the uncentred normal equations
// (Delta = S Sxx - Sx^2, slope = (S Sxy - Sx Sy) / Delta, intercept =
// (Sxx Sy - Sx Sxy) / Delta, var(slope) = S / Delta, var(intercept) = Sxx /
// Delta, with S, Sx, ... the sums weighted by 12 / (d^2 + g^2), d = 0.01 V
// and g = max(0, width - d)), the error of nu0
// from the centred form (1 / S + (nu0 - xm)^2 / D) / slope^2, and the square
// roots in 40-digit decimals. The equal-width row was checked against
// Python's statistics.linear_regression and the ordinary standard errors
// s / sqrt(Sxx) and s sqrt(1 / n + xm^2 / Sxx).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "fit/planck_fit.h"

namespace {

using fit::fitPlanck;
using fit::PlanckFit;
using fit::StoppingPoint;

struct PlanckCase {
  const char* name;
  std::vector<StoppingPoint> points;  // frequency THz, U0 interval (lower, upper) V
  double slope;                       // V/THz
  double slopeError;
  double intercept;  // V
  double interceptError;
  double reducedChiSquare;
  double thresholdTHz;
  double thresholdError;
  int degreesOfFreedom;
};

// Stopping voltages at W = 2 eV, each in an interval one voltmeter digit
// wide.
const std::vector<StoppingPoint> kBenchPoints = {{600, 0.48, 0.49},
                                                 {800, 1.31, 1.32},
                                                 {1000, 2.13, 2.14},
                                                 {1200, 2.96, 2.97},
                                                 {1500, 4.20, 4.21}};

// U0 = 0.00414 nu - 2 exactly, each interval of width 0 (both readings alike).
const std::vector<StoppingPoint> kOnLine = {{600, 0.484, 0.484},
                                            {800, 1.312, 1.312},
                                            {1000, 2.14, 2.14},
                                            {1200, 2.968, 2.968},
                                            {1500, 4.21, 4.21}};

const PlanckCase kCases[] = {
    {"PointsOnTheLineWidthZero", kOnLine, 0.00414, 4.1323725306705389e-06, -2.0,
     0.0044082944671709054, 0.0, 483.09178743961354, 0.6200402370632313, 3},
    {"BenchReadingsAtTwoElectronVolts", kBenchPoints, 0.0041319672131147544, 4.1323725306705389e-06,
     -1.9936065573770492, 0.0044082944671709054, 0.85245901639344257, 482.4836341995636,
     0.62177140323602054, 3},
    // Equal widths: the ordinary least-squares line; the scatter (reduced
    // chi-square 384) scales the errors to the ordinary standard errors.
    {"EqualWidthsScatterScalesToOrdinaryErrors",
     {{600, 0.50, 0.51},
      {800, 1.27, 1.28},
      {1000, 2.20, 2.21},
      {1200, 2.92, 2.93},
      {1500, 4.26, 4.27}},
     0.0041741803278688523,
     8.0955159159251154e-05,
     -2.0226639344262294,
     0.086360602187227964,
     383.78688524590166,
     484.56553755522827,
     12.022724671204109,
     3},
    // Mixed widths, scatter within the deviations: errors not scaled.
    {"MixedWidthsSmallScatter",
     {{600, 0.47, 0.49},
      {800, 1.28, 1.33},
      {1000, 2.13, 2.14},
      {1200, 2.90, 3.00},
      {1500, 4.20, 4.23}},
     0.004147368421052631,
     8.1295323053903886e-06,
     -2.010657894736842,
     0.0079301381693947046,
     0.5263157894736842,
     484.8032994923858,
     1.0313328562825561,
     3},
    {"MixedWidthsTwoFrequenciesScatter",
     {{700, 0.80, 0.81}, {700, 0.95, 1.00}, {1300, 3.30, 3.32}, {1300, 3.35, 3.38}},
     0.004185449735449736,
     8.1950956520692079e-05,
     -2.1153703703703703,
     0.080612085240316683,
     122.26190476190476,
     505.4105303078187,
     10.25057458650028,
     2},
    // Two points: the line through both, errors from their widths alone.
    {"TwoPoints",
     {{500, 0.06, 0.08}, {1000, 2.12, 2.15}},
     0.00413,
     1.5275252316519466e-05,
     -1.995,
     0.010408329997330663,
     0.0,
     483.0508474576271,
     1.0233753125361744,
     0},
    // A wide interval off the line of two narrow ones barely moves it.
    {"WideIntervalOffTheLine",
     {{600, 0.48, 0.49}, {800, 1.11, 1.91}, {1000, 2.13, 2.14}},
     0.004125,
     1.0206207261596576e-05,
     -1.9899839807769324,
     0.0084162342885354263,
     0.7689227072486985,
     482.420358976226,
     0.92859094439648471,
     1},
    {"SameMiddlesEqualWidths",
     {{600, 0.48, 0.49}, {800, 1.51, 1.52}, {1000, 2.13, 2.14}},
     0.0041250000000000002,
     0.00059178402591936641,
     -1.9216666666666666,
     0.48318963381080748,
     3362.0,
     465.85858585858585,
     53.35526768351896,
     1},
    // The 0.004 V interval takes the voltmeter's 0.01 V; the scatter just
    // above the deviations (reduced chi-square 1.17) scales the errors.
    {"NarrowerThanResolutionTakesIt",
     {{600, 0.482, 0.486}, {1000, 2.13, 2.14}, {1500, 4.20, 4.215}},
     0.004137222222222222,
     5.1967463705193633e-06,
     -1.9997222222222222,
     0.0055207241428754973,
     1.1666666666666667,
     483.34899959715324,
     0.78994297913883027,
     1},
    {"NonFinitePointLeftOut",
     {{600, 0.484, 0.484},
      {800, 1.312, 1.312},
      {1000, 2.14, 2.14},
      {1100, std::numeric_limits<double>::quiet_NaN(), 2.5},
      {1200, 2.968, 2.968},
      {1500, 4.21, 4.21}},
     0.00414,
     4.1323725306705389e-06,
     -2.0,
     0.0044082944671709054,
     0.0,
     483.09178743961354,
     0.6200402370632313,
     3},
};

// `expected` to a relative 1e-11: the inputs are the doubles nearest the
// decimals the reference used.
void expectClose(double actual, double expected, const char* what) {
  EXPECT_NEAR(actual, expected, 1e-11 * std::fabs(expected) + 1e-20) << what;
}

// The points of the table's row called `name`.
const std::vector<StoppingPoint>& pointsOf(std::string_view name) {
  for (const PlanckCase& c : kCases) {
    if (c.name == name)
      return c.points;
  }
  throw std::invalid_argument(std::string(name));
}

void PrintTo(const PlanckCase& c, std::ostream* os) {
  *os << c.name;
}

class PlanckCases : public testing::TestWithParam<PlanckCase> {};

TEST_P(PlanckCases, MatchTheIndependentFit) {
  const PlanckCase& c = GetParam();
  const auto outcome = fitPlanck(c.points);
  ASSERT_TRUE(outcome.fit);
  EXPECT_EQ(outcome.problem, fit::PlanckProblem::None);
  const PlanckFit& f = *outcome.fit;
  expectClose(f.slope, c.slope, "slope");
  expectClose(f.slopeError, c.slopeError, "slope error");
  expectClose(f.intercept, c.intercept, "intercept");
  expectClose(f.interceptError, c.interceptError, "intercept error");
  EXPECT_NEAR(f.reducedChiSquare, c.reducedChiSquare, 1e-11 * c.reducedChiSquare + 1e-18);
  expectClose(f.thresholdTHz, c.thresholdTHz, "nu0");
  expectClose(f.thresholdError, c.thresholdError, "nu0 error");
  EXPECT_EQ(f.degreesOfFreedom, c.degreesOfFreedom);
  EXPECT_EQ(f.points, c.degreesOfFreedom + 2);
}

INSTANTIATE_TEST_SUITE_P(Fit, PlanckCases, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<PlanckCase>& info) {
                           return std::string(info.param.name);
                         });

// h = slope * e * 1e-12 J*s, W = -intercept eV, and h's deviation from
// 6.62607015e-34 J*s. By hand: 0.00414 * 1.602176634e-19 * 1e-12 =
// 6.63301126476e-34 J*s, (6.63301126476 / 6.62607015 - 1) * 100 =
// 0.10475462231561192 %.
TEST(PlanckFit, DerivesTheConstantsFromTheLine) {
  const auto f = fitPlanck(kOnLine).fit.value();
  expectClose(f.planck, 6.63301126476e-34, "h");
  expectClose(f.planckError, 4.1323725306705389e-06 * 1.602176634e-19 * 1e-12, "h error");
  expectClose(f.workFunction, 2.0, "W");
  expectClose(f.workFunctionError, 0.0044082944671709054, "W error");
  EXPECT_NEAR(f.deviationPercent, 0.10475462231561192, 1e-9);
  EXPECT_EQ(f.errorScale, 1.0);
}

TEST(PlanckFit, ScalesTheErrorsBySquareRootOfReducedChiSquare) {
  const auto scattered =
      fitPlanck(pointsOf("EqualWidthsScatterScalesToOrdinaryErrors")).fit.value();
  const auto exact = fitPlanck(kOnLine).fit.value();
  // The same frequencies and widths, so unscaled errors equal the exact set's.
  expectClose(scattered.errorScale, std::sqrt(383.78688524590166), "scale");
  expectClose(scattered.slopeError / exact.slopeError, scattered.errorScale, "slope");
  expectClose(scattered.covariance / exact.covariance, 383.78688524590166, "covariance");
}

// The line of the two narrow intervals at 600 and 1000 THz passes through
// their middles 0.485 and 2.135 V; a wide interval at 800 THz barely moves the
// fit from it, while the same middle with an equal width drags it away.
TEST(PlanckFit, NarrowIntervalsPullTheLine) {
  const auto weighted = fitPlanck(pointsOf("WideIntervalOffTheLine")).fit.value();
  const auto equal = fitPlanck(pointsOf("SameMiddlesEqualWidths")).fit.value();
  const auto missAt = [](const PlanckFit& f, double nu, double u0) {
    return std::fabs(f.intercept + f.slope * nu - u0);
  };
  EXPECT_LT(missAt(weighted, 600, 0.485), 0.001);
  EXPECT_LT(missAt(weighted, 1000, 2.135), 0.001);
  EXPECT_GT(missAt(equal, 600, 0.485), 0.05);
  EXPECT_GT(missAt(equal, 1000, 2.135), 0.05);
}

// An interval is a voltmeter digit d = 0,01 V and a gap g, each spread
// evenly: sigma = sqrt(d^2 + g^2) / sqrt(12). By hand: d / sqrt(12) =
// 0.0028867513459481; g = 0.011: sqrt(0.0001 + 0.000121) / sqrt(12) =
// 0.0042914643965279; g = 0.99: sqrt(0.0001 + 0.9801) / sqrt(12) =
// 0.2858029624292466, against width / sqrt(12) = 0.2886751345948129 for one
// even spread over the whole interval.
TEST(PlanckFit, TakesEachIntervalAsAVoltmeterDigitAndAGap) {
  struct Case {
    double lower, upper, volts, sigma;
  };
  const Case cases[] = {
      {2.14, 2.14, 2.14, 0.0028867513459481},      // both readings alike
      {2.13, 2.14, 2.135, 0.0028867513459481},     // one digit wide
      {2.125, 2.146, 2.1355, 0.0042914643965279},  // a boundary pair
      {1.0, 2.0, 1.5, 0.2858029624292466},
      {2.0, 1.9, 1.95, 0.0028867513459481},  // upside down: no gap
  };
  for (const Case& c : cases) {
    const fit::StoppingEstimate e = fit::stoppingEstimate(c.lower, c.upper);
    EXPECT_NEAR(e.volts, c.volts, 1e-15) << c.lower << " " << c.upper;
    EXPECT_NEAR(e.sigma, c.sigma, 1e-15) << c.lower << " " << c.upper;
  }
}

struct MessageCase {
  const char* name;
  std::vector<StoppingPoint> points;
  fit::PlanckProblem problem;
};

constexpr fit::PlanckProblem kTooFew = fit::PlanckProblem::TooFewFrequencies;
constexpr fit::PlanckProblem kFalling = fit::PlanckProblem::NotRising;
constexpr double kInf = std::numeric_limits<double>::infinity();

const MessageCase kMessages[] = {
    {"NoPoints", {}, kTooFew},
    {"OnePoint", {{1000, 2.13, 2.14}}, kTooFew},
    {"OneFrequency", {{1000, 2.13, 2.14}, {1000, 2.10, 2.14}, {1000, 2.14, 2.14}}, kTooFew},
    {"SecondFrequencyNotFinite", {{1000, 2.13, 2.14}, {kInf, 2.0, 2.1}}, kTooFew},
    {"Falling", {{600, 2.00, 2.01}, {1000, 0.50, 0.51}}, kFalling},
    {"Flat", {{600, 1.00, 1.01}, {1000, 1.00, 1.01}}, kFalling},
};

void PrintTo(const MessageCase& c, std::ostream* os) {
  *os << c.name;
}

class PlanckMessages : public testing::TestWithParam<MessageCase> {};

TEST_P(PlanckMessages, GiveAMessageInsteadOfNumbers) {
  const auto outcome = fitPlanck(GetParam().points);
  EXPECT_FALSE(outcome.fit);
  EXPECT_EQ(outcome.problem, GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(Fit, PlanckMessages, testing::ValuesIn(kMessages),
                         [](const testing::TestParamInfo<MessageCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
