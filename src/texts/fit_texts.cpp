// SPDX-License-Identifier: GPL-3.0-or-later
// The result lines of the fits and the messages in their place.
#include "texts/fit_texts.h"

#include <cmath>

#include "fit/decimal_rounding.h"

namespace texts {

namespace {

using fit::fixedText;
using fit::RoundedMeasure;
using fit::roundMeasure;
using fit::scientificText;
using fit::ScientificTexts;
using fit::superscriptText;

// "(m ± e)·10ⁿ", "m·10ⁿ" without an error, the power left out when n is 0;
// "—" for a value that is not a finite number.
std::string scientific(double value, double error) {
  if (!std::isfinite(value))
    return "—";
  const ScientificTexts t = scientificText(roundMeasure(value, error));
  std::string text = t.error.empty() ? t.value : std::string("(") + t.value + " ± " + t.error + ")";
  if (t.exponent != 0)
    text += "·10" + superscriptText(t.exponent);
  return text;
}

// "(v ± e) " or "v " in fixed notation, ready for a unit.
std::string fixed(double value, double error) {
  if (!std::isfinite(value))
    return "— ";
  const RoundedMeasure m = roundMeasure(value, error);
  if (!m.error)
    return fixedText(m.value) + " ";
  return std::string("(") + fixedText(m.value) + " ± " + fixedText(*m.error) + ") ";
}

// The value alone, rounded to its error's place.
std::string valueOnly(double value, double error) {
  if (!std::isfinite(value))
    return "—";
  return fixedText(roundMeasure(value, error).value);
}

}  // namespace

std::string planckText(const fit::PlanckFit& fit) {
  const double deviationError =
      static_cast<double>(fit.planckError / fit::kPlanckConstant * 100.0L);
  return std::string("h = ") + scientific(fit.planck, fit.planckError) +
         " Дж·с, отклонение от табличного значения " +
         valueOnly(fit.deviationPercent, deviationError) + " %";
}

std::string workFunctionText(const fit::PlanckFit& fit) {
  return std::string("A = ") + fixed(fit.workFunction, fit.workFunctionError) + "эВ";
}

std::string thresholdText(const fit::PlanckFit& fit) {
  return std::string("ν₀ = ") + valueOnly(fit.thresholdTHz, fit.thresholdError) + " ТГц";
}

std::string saturationSlopeText(const fit::OriginLineFit& fit) {
  return std::string("k = ") + scientific(fit.slope, fit.slopeError) + " мкА/(мВт/м²)";
}

std::string planckProblemText(fit::PlanckProblem problem) {
  switch (problem) {
    case fit::PlanckProblem::None:
      return {};
    case fit::PlanckProblem::TooFewFrequencies:
      return "Для расчёта постоянной Планка нужны напряжения запирания хотя бы при двух разных "
             "частотах.";
    case fit::PlanckProblem::NotRising:
      return "Напряжение запирания не растёт с частотой: по этим точкам постоянную Планка не "
             "определить.";
  }
  return {};
}

std::string saturationProblemText(fit::SaturationProblem problem) {
  switch (problem) {
    case fit::SaturationProblem::None:
      return {};
    case fit::SaturationProblem::NoIntensity:
      return "Для расчёта нужна хотя бы одна точка с ненулевой интенсивностью.";
  }
  return {};
}

}  // namespace texts
