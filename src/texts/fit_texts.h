// SPDX-License-Identifier: GPL-3.0-or-later
// The fits' results as the lines a student reads under the plots (UTF-8,
// decimal commas), each number to the precision its error justifies (see
// fit/decimal_rounding.h for the rule), and why a fit is missing.
#pragma once

#include <string>
#include <vector>

#include "fit/line_fit.h"
#include "fit/planck_fit.h"
#include "fit/saturation_fit.h"
#include "texts/lexicon.h"

namespace texts {

// "h = (6,633 ± 0,021)·10⁻³⁴ Дж·с, отклонение от табличного значения 0,1 %":
// the mantissa in [1, 10); the deviation, signed, to the precision of its own
// error (h's error over the tabulated h).
std::string planckText(const Lexicon& lexicon, const fit::PlanckFit& fit);

// "A = (2,00 ± 0,01) эВ".
std::string workFunctionText(const Lexicon& lexicon, const fit::PlanckFit& fit);

// "ν₀ = 483 ТГц": to the decimal place of its error, propagated from the
// slope's and intercept's errors and their covariance; the error itself is
// not shown.
std::string thresholdText(const Lexicon& lexicon, const fit::PlanckFit& fit);

// "k = (3,14 ± 0,01)·10⁻² мкА/(мВт/м²)": the saturation current per unit of
// intensity.
std::string saturationSlopeText(const Lexicon& lexicon, const fit::OriginLineFit& fit);

// The stopping voltages the student left out of the fit, by their
// frequencies: "Не в подгонке: 1200 ТГц, 1500 ТГц".
std::string outOfFitText(const Lexicon& lexicon, const std::vector<double>& frequenciesTHz);

// Why there is no fit, as the plots say it: "Для расчёта постоянной Планка
// нужны …"; empty when there is one.
std::string planckProblemText(const Lexicon& lexicon, fit::PlanckProblem problem);
std::string saturationProblemText(const Lexicon& lexicon, fit::SaturationProblem problem);

}  // namespace texts
