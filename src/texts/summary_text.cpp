// SPDX-License-Identifier: GPL-3.0-or-later
// The summary lines of a Planck fit.
#include "texts/summary_text.h"

#include <cmath>

#include "fit/decimal_rounding.h"
#include "numeric/extended.h"
#include "texts/fit_texts.h"
#include "texts/translation.h"

namespace texts {

// Formats a Planck fit as three lines: title with counts, h with its deviation, then work function
// with threshold. Values are rounded before the lexicon sets the decimal sign. Results that cannot
// be computed become a dash or an empty string, which planckSummaryLines checks before joining.
std::string thresholdWithErrorText(const Lexicon& lexicon, const fit::PlanckFit& fit) {
  if (!std::isfinite(fit.thresholdTHz))
    return "ν₀ = —" + lexicon.localized("texts::Fits", " ТГц");
  const fit::RoundedMeasure m = fit::roundMeasure(fit.thresholdTHz, fit.thresholdError);
  // Without a usable error the value stands alone, without brackets.
  if (!m.error)
    return "ν₀ = " + lexicon.withDecimalSign(fit::fixedText(m.value)) +
           lexicon.localized("texts::Fits", " ТГц");
  return "ν₀ = (" + lexicon.withDecimalSign(fit::fixedText(m.value)) + " ± " +
         lexicon.withDecimalSign(fit::fixedText(*m.error)) + ")" +
         lexicon.localized("texts::Fits", " ТГц");
}

std::string deviationInErrorsText(const Lexicon& lexicon, const fit::PlanckFit& fit) {
  // Written as a negated comparison so that a NaN error is refused along with zero and negative
  // ones.
  if (!(fit.planckError > 0.0) || !std::isfinite(fit.planck))
    return {};
  // With h 6.60, error 0.06 and table value 6.626 in the same units, 0.026 / 0.06 is 0.43, shown
  // as 0.4σ.
  const numeric::Extended errors = numeric::fabs(
      (numeric::Extended(fit.planck) - fit::kPlanckConstant) / numeric::Extended(fit.planckError));
  return withArgs(lexicon.localized("texts::Fits", "табличное значение отличается на %1σ"),
                  {lexicon.withDecimalSign(
                      fit::fixedText(fit::roundToPlace(static_cast<double>(errors), -1)))});
}

std::vector<std::string> planckSummaryLines(const Lexicon& lexicon, const std::string& title,
                                            const fit::PlanckFit& fit, std::size_t points) {
  std::string h = planckText(lexicon, fit);
  const std::string sigma = deviationInErrorsText(lexicon, fit);
  if (!sigma.empty())
    h += ", " + sigma;
  // fit.points counts the frequencies fitted; the parameter points counts the recorded points
  // behind them.
  return {withArgs(lexicon.localized("texts::Fits", "%1 (частот: %2, точек: %3)"),
                   {title, std::to_string(fit.points), std::to_string(points)}),
          h, workFunctionText(lexicon, fit) + ", " + thresholdWithErrorText(lexicon, fit)};
}

}  // namespace texts
