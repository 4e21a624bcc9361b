// SPDX-License-Identifier: GPL-3.0-or-later
// The result lines of the fits and the messages in their place.
#include "texts/fit_texts.h"

#include <cmath>

#include "fit/decimal_rounding.h"
#include "texts/translation.h"

namespace texts {

namespace {

using fit::RoundedMeasure;
using fit::roundMeasure;
using fit::scientificText;
using fit::ScientificTexts;
using fit::superscriptText;

// A rounded number in the lexicon's decimal sign.
std::string decimalText(const Lexicon& lexicon, const fit::DecimalNumber& number) {
  return lexicon.withDecimalSign(fit::fixedText(number));
}

// "(m ± e)·10ⁿ", "m·10ⁿ" without an error, the power left out when n is 0;
// "—" for a value that is not a finite number.
std::string scientific(const Lexicon& lexicon, double value, double error) {
  if (!std::isfinite(value))
    return "—";
  const ScientificTexts t = scientificText(roundMeasure(value, error));
  const std::string mantissa = lexicon.withDecimalSign(t.value);
  std::string text = t.error.empty() ? mantissa
                                     : std::string("(") + mantissa + " ± " +
                                           lexicon.withDecimalSign(t.error) + ")";
  if (t.exponent != 0)
    text += "·10" + superscriptText(t.exponent);
  return text;
}

// "(v ± e) " or "v " in fixed notation, ready for a unit.
std::string fixed(const Lexicon& lexicon, double value, double error) {
  if (!std::isfinite(value))
    return "— ";
  const RoundedMeasure m = roundMeasure(value, error);
  if (!m.error)
    return decimalText(lexicon, m.value) + " ";
  return std::string("(") + decimalText(lexicon, m.value) + " ± " + decimalText(lexicon, *m.error) +
         ") ";
}

// The value alone, rounded to its error's place.
std::string valueOnly(const Lexicon& lexicon, double value, double error) {
  if (!std::isfinite(value))
    return "—";
  return decimalText(lexicon, roundMeasure(value, error).value);
}

}  // namespace

std::string planckText(const Lexicon& lexicon, const fit::PlanckFit& fit) {
  const double deviationError =
      static_cast<double>(fit.planckError / fit::kPlanckConstant * 100.0L);
  //: Planck's constant found: %1 its value with its error, %2 its deviation
  //: from the table value in per cent.
  return withArgs(
      lexicon.localized("texts::Fits", "h = %1 Дж·с, отклонение от табличного значения %2 %"),
      {scientific(lexicon, fit.planck, fit.planckError),
       valueOnly(lexicon, fit.deviationPercent, deviationError)});
}

std::string workFunctionText(const Lexicon& lexicon, const fit::PlanckFit& fit) {
  return std::string("A = ") + fixed(lexicon, fit.workFunction, fit.workFunctionError) +
         lexicon.localized("texts::Fits", "эВ");
}

std::string thresholdText(const Lexicon& lexicon, const fit::PlanckFit& fit) {
  return std::string("ν₀ = ") + valueOnly(lexicon, fit.thresholdTHz, fit.thresholdError) +
         lexicon.localized("texts::Fits", " ТГц");
}

std::string saturationSlopeText(const Lexicon& lexicon, const fit::OriginLineFit& fit) {
  return std::string("k = ") + scientific(lexicon, fit.slope, fit.slopeError) +
         lexicon.localized("texts::Fits", " мкА/(мВт/м²)");
}

std::string planckProblemText(const Lexicon& lexicon, fit::PlanckProblem problem) {
  switch (problem) {
    case fit::PlanckProblem::None:
      return {};
    case fit::PlanckProblem::TooFewFrequencies:
      return lexicon.localized("texts::Fits",
                               "Для расчёта постоянной Планка нужны задерживающие напряжения хотя "
                               "бы при двух разных частотах.");
    case fit::PlanckProblem::NotRising:
      return lexicon.localized("texts::Fits",
                               "Задерживающее напряжение не растёт с частотой: по этим точкам "
                               "постоянную Планка не определить.");
  }
  return {};
}

std::string saturationProblemText(const Lexicon& lexicon, fit::SaturationProblem problem) {
  switch (problem) {
    case fit::SaturationProblem::None:
      return {};
    case fit::SaturationProblem::NoIntensity:
      return lexicon.localized("texts::Fits",
                               "Для расчёта нужна хотя бы одна точка с ненулевой интенсивностью.");
  }
  return {};
}

std::string outOfFitText(const Lexicon& lexicon, const std::vector<double>& frequenciesTHz) {
  std::string list;
  for (const double f : frequenciesTHz) {
    if (!list.empty())
      list += ", ";
    list += withArgs(lexicon.localized("texts::Tables", "%1 ТГц"),
                     {std::to_string(static_cast<long long>(std::llround(f)))});
  }
  //: The stopping voltages left out of the fit: %1 their frequencies.
  return withArgs(lexicon.localized("texts::Fits", "Не в подгонке: %1"), {list});
}

}  // namespace texts
