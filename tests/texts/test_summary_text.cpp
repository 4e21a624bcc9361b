// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of a Planck fit's summary: the threshold with its error and the
// deviation of the tabulated h in standard errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lexicons.h"
#include "texts/summary_text.h"

using test_support::kRussian;

namespace {

// Only the constant and its error vary; the deviation is derived from them, so it can't disagree
// with the constant: 6.622e-34 gives about −0.061 %. The other values are fixed, and the tests
// expect them rounded, 482.53 as "482,5".
fit::PlanckFit fitOf(double planck, double planckError) {
  fit::PlanckFit f;
  f.planck = planck;
  f.planckError = planckError;
  f.deviationPercent = (planck - 6.62607015e-34) / 6.62607015e-34 * 100.0;
  f.workFunction = 1.995;
  f.workFunctionError = 0.004;
  f.thresholdTHz = 482.53;
  f.thresholdError = 0.61;
  f.points = 5;
  return f;
}

TEST(SummaryText, GivesTheThresholdsErrorAndTheDeviationInStandardErrors) {
  const fit::PlanckFit f = fitOf(6.622e-34, 0.007e-34);
  EXPECT_EQ(texts::thresholdWithErrorText(kRussian, f), "ν₀ = (482,5 ± 0,6) ТГц");
  // |6,622 − 6,62607| / 0,007 = 0,58…
  EXPECT_EQ(texts::deviationInErrorsText(kRussian, f), "табличное значение отличается на 0,6σ");
  // A zero error leaves nothing to divide the deviation by, so the text is empty.
  EXPECT_EQ(texts::deviationInErrorsText(kRussian, fitOf(6.63e-34, 0.0)), "");
  // The last argument, 15, is the count of points; the fit's own points field, 5, is printed as
  // the count of frequencies.
  const std::vector<std::string> lines =
      texts::planckSummaryLines(kRussian, "Серия 1, 100 мВт/м²", f, 15);
  ASSERT_EQ(lines.size(), 3U);
  EXPECT_EQ(lines[0], "Серия 1, 100 мВт/м² (частот: 5, точек: 15)");
  // rfind from position 0 matches only at the start of the line, so this checks a prefix and
  // leaves the percentage's wording open.
  EXPECT_EQ(lines[1].rfind("h = (6,622 ± 0,007)·10⁻³⁴ Дж·с, отклонение", 0), 0U) << lines[1];
  EXPECT_NE(lines[1].find(", табличное значение отличается на 0,6σ"), std::string::npos);
  EXPECT_EQ(lines[2], "A = (1,995 ± 0,004) эВ, ν₀ = (482,5 ± 0,6) ТГц");
}

}  // namespace
