// SPDX-License-Identifier: GPL-3.0-or-later
// The result lines of the fits.
#include "fit/fit_text.h"

#include <cmath>

#include "fit/decimal_rounding.h"

namespace fit {

namespace {

// "(m ± e)·10ⁿ", "m·10ⁿ" without an error, the power left out when n is 0;
// "—" for a value that is not a finite number.
std::string scientific(double value, double error) {
  if (!std::isfinite(value))
    return "—";
  const ScientificTexts t = ScientificText(RoundMeasure(value, error));
  std::string text = t.error.empty() ? t.value : std::string("(") + t.value + " ± " + t.error + ")";
  if (t.exponent != 0)
    text += "·10" + SuperscriptText(t.exponent);
  return text;
}

// "(v ± e) " or "v " in fixed notation, ready for a unit.
std::string fixed(double value, double error) {
  if (!std::isfinite(value))
    return "— ";
  const RoundedMeasure m = RoundMeasure(value, error);
  if (!m.error)
    return FixedText(m.value) + " ";
  return std::string("(") + FixedText(m.value) + " ± " + FixedText(*m.error) + ") ";
}

// The value alone, rounded to its error's place.
std::string valueOnly(double value, double error) {
  if (!std::isfinite(value))
    return "—";
  return FixedText(RoundMeasure(value, error).value);
}

}  // namespace

std::string PlanckText(const PlanckFit& fit) {
  const double deviationError = static_cast<double>(fit.planckError / kPlanckConstant * 100.0L);
  return std::string("h = ") + scientific(fit.planck, fit.planckError) +
         " Дж·с, отклонение от табличного значения " +
         valueOnly(fit.deviationPercent, deviationError) + " %";
}

std::string WorkFunctionText(const PlanckFit& fit) {
  return std::string("A = ") + fixed(fit.workFunction, fit.workFunctionError) + "эВ";
}

std::string ThresholdText(const PlanckFit& fit) {
  return std::string("ν₀ = ") + valueOnly(fit.thresholdTHz, fit.thresholdError) + " ТГц";
}

std::string SaturationSlopeText(const OriginLineFit& fit) {
  return std::string("k = ") + scientific(fit.slope, fit.slopeError) + " мкА/(мВт/м²)";
}

}  // namespace fit
