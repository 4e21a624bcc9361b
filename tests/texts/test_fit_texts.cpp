// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the rounding of values to their errors and of the result lines.
// The expected texts follow the rule by hand: the error to two significant
// figures when those begin with 1 or 2, else to one; the value to the error's
// place; decimal halves (as the shortest decimal text of the double reads) to
// the even neighbour. The bench lines were checked with Python's
// decimal.Decimal.quantize(ROUND_HALF_EVEN) on the fit's numbers.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "fit/decimal_rounding.h"
#include "fit/planck_fit.h"
#include "fit/saturation_fit.h"
#include "lexicons.h"
#include "texts/fit_texts.h"

using test_support::kRussian;

namespace {

using fit::fixedText;
using fit::roundMeasure;
using fit::scientificText;

// Stands for an error that can't be used: the InfiniteErrorIsNone row expects the same rounding to
// three figures as an error of 0.
constexpr double kInf = std::numeric_limits<double>::infinity();
// A threshold that is not a number must come out as a dash in the result line, not as digits.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Names each row after its `name` member, which makes test names such as
// Text/FixedCases.RoundTheValueToItsError/WholeUnits. GoogleTest accepts only letters, digits and
// underscores here, and names must be unique within one table.
template <class Case>
std::string rowName(const testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

struct FixedCase {
  const char* name;
  double value;
  // 0 and infinity both mean that there is no error.
  double error;
  const char* valueText;
  const char* errorText;  // "" without an error
};

// The figures are counted on the rounded error: 0.0296 becomes 0,030 in two figures, which begins
// with 3, so it is shown as 0,03; 0.96 carries to 1, which begins with 1, so it is shown as 1,0.
// Large errors round the value left of the decimal point: 150 takes 483.09 to 480. Without an
// error the value keeps three figures. The last row meets the digit limit: 6 digits before the
// decimal comma and 11 after it, although the error's place is further right.
const FixedCase kFixed[] = {
    {"TwoFiguresFromOne", 2.0012, 0.0123, "2,001", "0,012"},
    {"OneFigureFromThree", 2.0, 0.0043, "2,000", "0,004"},
    {"TwentyNineKeepsTwoFigures", 2.0, 0.2949, "2,00", "0,29"},
    {"ThirtyAfterRoundingIsOneFigure", 2.0, 0.0296, "2,00", "0,03"},
    {"ErrorHalfToEvenUp", 1.0, 0.35, "1,0", "0,4"},  // the double is just below 0.35
    {"ErrorHalfToEvenDown", 1.0, 0.45, "1,0", "0,4"},
    {"ErrorCarriesToOneWithTwoFigures", 5.0, 0.96, "5,0", "1,0"},
    {"ValueHalfToEvenUp", 2.375, 0.03, "2,38", "0,03"},
    {"ValueHalfToEvenDown", 2.125, 0.03, "2,12", "0,03"},
    {"ValueHalfAsReadNotAsStored", 2.335, 0.03, "2,34", "0,03"},
    {"NegativeValue", -0.5, 0.01, "-0,500", "0,010"},
    {"NegativeHalfToEven", -2.375, 0.03, "-2,38", "0,03"},
    {"NegativeRoundingToZeroLosesItsSign", -0.004, 0.03, "0,00", "0,03"},
    {"ZeroValue", 0.0, 0.25, "0,00", "0,25"},
    {"WholeUnits", 483.09, 9.6, "483", "10"},
    {"TensInTwoFigures", 483.09, 15, "483", "15"},
    {"ValueToTens", 483.09, 150, "480", "150"},
    {"NoErrorThreeFigures", 2.0, 0.0, "2,00", ""},
    {"NoErrorSmallValue", 0.0314159, 0.0, "0,0314", ""},
    {"InfiniteErrorIsNone", 483.09, kInf, "483", ""},
    {"AtMostSeventeenDigits", 123456.789, 1e-15, "123456,78900000000", "0,0000000000000010"},
};

// GoogleTest finds this overload by the argument's type, so it must stay in the namespace of
// FixedCase; a failing row is then reported by its name.
void PrintTo(const FixedCase& c, std::ostream* os) {
  *os << c.name;
}

class FixedCases : public testing::TestWithParam<FixedCase> {};

TEST_P(FixedCases, RoundTheValueToItsError) {
  const FixedCase& c = GetParam();
  const auto m = roundMeasure(c.value, c.error);
  EXPECT_EQ(fixedText(m.value), c.valueText);
  // A rounded measure may hold no error, so the empty text stands for the missing one and must not
  // be confused with an error of 0.
  EXPECT_EQ(m.error ? fixedText(*m.error) : "", c.errorText);
}

INSTANTIATE_TEST_SUITE_P(Text, FixedCases, testing::ValuesIn(kFixed), rowName<FixedCase>);

// The mantissa and the error share one power of ten, so errorText is the error divided by
// 10^exponent.
struct ScientificCase {
  const char* name;
  double value;
  double error;
  const char* mantissa;
  const char* errorText;
  int exponent;
};

// The exponent belongs to the rounded value. With an error of 3e-37, 9.9996e-34 rounds to
// 10.000e-34, which is written 1,0000 with exponent -33, and the error moves with it to 0,0003. A
// value of 0 has no exponent of its own, so 2.5e-36 supplies -36.
const ScientificCase kScientific[] = {
    {"PlanckMagnitude", 6.63301126476e-34, 2.1e-36, "6,633", "0,021", -34},
    {"OneFigureError", 6.633e-34, 3.4e-36, "6,63", "0,03", -34},
    {"CarryRaisesTheExponent", 9.9996e-34, 3e-37, "1,0000", "0,0003", -33},
    {"Negative", -6.633e-34, 2.1e-36, "-6,633", "0,021", -34},
    {"ZeroValueTakesTheErrorsExponent", 0.0, 2.5e-36, "0,0", "2,5", -36},
    {"Hundredths", 0.0314159, 0.00012, "3,142", "0,012", -2},
    {"ExponentZero", 3.5, 0.4, "3,5", "0,4", 0},
    {"PositiveExponent", 123456, 420, "1,235", "0,004", 5},
    {"NoError", 6.633e-34, 0.0, "6,63", "", -34},
};

void PrintTo(const ScientificCase& c, std::ostream* os) {
  *os << c.name;
}

class ScientificCases : public testing::TestWithParam<ScientificCase> {};

TEST_P(ScientificCases, PutTheMantissaInOneToTen) {
  const ScientificCase& c = GetParam();
  // Rounding comes first, since it can carry the value into the next power of ten.
  const auto t = scientificText(roundMeasure(c.value, c.error));
  EXPECT_EQ(t.value, c.mantissa);
  EXPECT_EQ(t.error, c.errorText);
  EXPECT_EQ(t.exponent, c.exponent);
}

INSTANTIATE_TEST_SUITE_P(Text, ScientificCases, testing::ValuesIn(kScientific),
                         rowName<ScientificCase>);

// Takes the fit without checking for a problem, so the points need at least two different
// frequencies and a voltage that rises with them.
fit::PlanckFit fitOf(const std::vector<fit::StoppingPoint>& points) {
  return fit::fitPlanck(points).fit.value();
}

// The bench's stopping voltages at W = 2 eV (last zero-current and first
// current readings) and points exactly on U0 = 0.00414 nu - 2.
const std::vector<fit::StoppingPoint> kBench = {{600, 0.48, 0.49},
                                                {800, 1.31, 1.32},
                                                {1000, 2.13, 2.14},
                                                {1200, 2.96, 2.97},
                                                {1500, 4.20, 4.21}};
// Both voltages of each point coincide and lie on the line, yet the expected h still carries ±
// 0,007: the error does not come from scatter alone.
const std::vector<fit::StoppingPoint> kOnLine = {{600, 0.484, 0.484},
                                                 {800, 1.312, 1.312},
                                                 {1000, 2.14, 2.14},
                                                 {1200, 2.968, 2.968},
                                                 {1500, 4.21, 4.21}};

// Sets just the three numbers behind the line for h: joule-seconds for the first two, percent for
// the deviation. Other fields stay as PlanckFit initialises them, so don't pass the result to a
// text that reads more.
fit::PlanckFit handMade(double planck, double planckError, double deviation) {
  fit::PlanckFit f;
  f.planck = planck;
  f.planckError = planckError;
  f.deviationPercent = deviation;
  return f;
}

fit::OriginLineFit slopeOf(double slope, double error) {
  fit::OriginLineFit f;
  f.slope = slope;
  f.slopeError = error;
  return f;
}

// Fills in only the threshold and its error, both in THz, for thresholdText.
fit::PlanckFit thresholdOf(double nu0, double error) {
  fit::PlanckFit f;
  f.thresholdTHz = nu0;
  f.thresholdError = error;
  return f;
}

struct LineCase {
  const char* name;
  // A callable rather than a finished string, so the fit runs inside the test body. If it throws,
  // that one row fails instead of the program ending while the table is being built before main.
  std::function<std::string()> text;
  const char* expected;
};

// The deviation is rounded to its own error: 0.3e-34 is about 4.5 % of the tabulated h, one figure
// in whole percent, so 4.13 reads 4 %. The threshold's error only sets the rounding and is not
// printed: 8.68 becomes 9, hence 506. A power of zero is left out, and without an error the
// brackets go too.
const std::vector<LineCase> kLines = {
    {"BenchPlanck", [] { return texts::planckText(kRussian, fitOf(kBench)); },
     "h = (6,620 ± 0,007)·10⁻³⁴ Дж·с, отклонение от табличного значения -0,09 %"},
    {"BenchWorkFunction", [] { return texts::workFunctionText(kRussian, fitOf(kBench)); },
     "A = (1,994 ± 0,004) эВ"},
    {"BenchThreshold", [] { return texts::thresholdText(kRussian, fitOf(kBench)); },
     "ν₀ = 482,5 ТГц"},
    // The deviation's error 0,0999 % rounds to 0,10 in two figures.
    {"OnLinePlanck", [] { return texts::planckText(kRussian, fitOf(kOnLine)); },
     "h = (6,633 ± 0,007)·10⁻³⁴ Дж·с, отклонение от табличного значения 0,10 %"},
    {"PlanckWithoutError",
     [] { return texts::planckText(kRussian, handMade(6.6e-34, 0.0, -0.39344)); },
     "h = 6,60·10⁻³⁴ Дж·с, отклонение от табличного значения -0,393 %"},
    {"PlanckLargeError",
     [] { return texts::planckText(kRussian, handMade(6.9e-34, 0.3e-34, 4.13)); },
     "h = (6,9 ± 0,3)·10⁻³⁴ Дж·с, отклонение от табличного значения 4 %"},
    {"ThresholdTens", [] { return texts::thresholdText(kRussian, thresholdOf(506.42, 8.68)); },
     "ν₀ = 506 ТГц"},
    {"ThresholdNotANumber", [] { return texts::thresholdText(kRussian, thresholdOf(kNaN, 1.0)); },
     "ν₀ = — ТГц"},
    {"SaturationReadings",
     [] {
       // Least squares through the origin gives 9502.7 / 302500 = 0.0314139, the sum of intensity
       // times current over the sum of squared intensities.
       const std::vector<fit::SaturationPoint> points = {
           {50, 1.570}, {100, 3.141}, {200, 6.283}, {500, 15.707}};
       return texts::saturationSlopeText(kRussian, fit::fitSaturation(points).fit.value());
     },
     "k = (3,14139 ± 0,00009)·10⁻² мкА/(мВт/м²)"},
    {"SaturationExponentZero",
     [] { return texts::saturationSlopeText(kRussian, slopeOf(3.5, 0.4)); },
     "k = (3,5 ± 0,4) мкА/(мВт/м²)"},
    {"SaturationWithoutError",
     [] { return texts::saturationSlopeText(kRussian, slopeOf(0.031412, 0.0)); },
     "k = 3,14·10⁻² мкА/(мВт/м²)"},
};

void PrintTo(const LineCase& c, std::ostream* os) {
  *os << c.name;
}

class LineCases : public testing::TestWithParam<LineCase> {};

TEST_P(LineCases, ReadAsTheStudentSeesThem) {
  EXPECT_EQ(GetParam().text(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Text, LineCases, testing::ValuesIn(kLines), rowName<LineCase>);

// Why a fit is missing, as the plots show it in place of its results.
TEST(FitProblems, SayWhyThereIsNoFit) {
  EXPECT_EQ(texts::planckProblemText(kRussian, fit::PlanckProblem::TooFewFrequencies),
            "Для расчёта постоянной Планка нужны задерживающие напряжения хотя бы при двух разных "
            "частотах.");
  EXPECT_EQ(texts::planckProblemText(kRussian, fit::PlanckProblem::NotRising),
            "Задерживающее напряжение не растёт с частотой: по этим точкам постоянную Планка не "
            "определить.");
  // None means that a fit exists, so there is nothing to explain and the text is empty.
  EXPECT_EQ(texts::planckProblemText(kRussian, fit::PlanckProblem::None), "");
  EXPECT_EQ(texts::saturationProblemText(kRussian, fit::SaturationProblem::NoIntensity),
            "Для расчёта нужна хотя бы одна точка с ненулевой интенсивностью.");
  EXPECT_EQ(texts::saturationProblemText(kRussian, fit::SaturationProblem::None), "");
}

}  // namespace
