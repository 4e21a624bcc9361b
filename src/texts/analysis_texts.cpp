// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis's texts, written without the C locale (std::to_chars and
// std::from_chars never look at it), in a lexicon's language.
#include "texts/analysis_texts.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fit/decimal_rounding.h"
#include "fit/planck_fit.h"
#include "numeric/extended.h"
#include "texts/fixed_point_text.h"
#include "texts/meter_texts.h"
#include "texts/translation.h"

namespace texts {
namespace {

// The Unicode superscript of one decimal digit, as UTF-8.
std::string_view superscriptDigit(int digit) {
  // Strings and not chars, since each of these digits takes two or three bytes in UTF-8. The index
  // is not checked: `digit` must be 0 to 9.
  static constexpr std::array<std::string_view, 10> kDigits = {"⁰", "¹", "²", "³", "⁴",
                                                               "⁵", "⁶", "⁷", "⁸", "⁹"};
  return kDigits[static_cast<std::size_t>(digit)];
}

std::string superscript(int exponent) {
  // The sign is written apart and abs() leaves only digits for the loop: -19 gives "⁻¹⁹".
  std::string out = exponent < 0 ? "⁻" : "";
  for (char c : std::to_string(std::abs(exponent))) {
    out += superscriptDigit(c - '0');
  }
  return out;
}

// "0,445 ± 0,004": the stopping estimate rounded together.
std::string estimateText(const Lexicon& lexicon, const journal::StoppingVoltage& stopping) {
  const fit::StoppingEstimate e = fit::stoppingEstimate(stopping.lowerVolts, stopping.upperVolts);
  const fit::RoundedMeasure m = fit::roundMeasure(e.volts, e.sigma);
  std::string text = lexicon.withDecimalSign(fit::fixedText(m.value));
  if (m.error)
    text += " ± " + lexicon.withDecimalSign(fit::fixedText(*m.error));
  return text;
}

// Volts in thousandths, rounded down or up.
std::string thousandthsText(const Lexicon& lexicon, double volts, bool up) {
  const numeric::Extended x = static_cast<numeric::Extended>(volts) * 1000.0L;
  const auto units = static_cast<std::int64_t>(up ? numeric::ceil(x) : numeric::floor(x));
  return fixedPointText(units, 3, lexicon.decimalSign());
}

std::string frequencyText(const Lexicon& lexicon, std::int32_t frequency) {
  return withArgs(lexicon.localized("texts::Tables", "%1 ТГц"), {std::to_string(frequency)});
}

}  // namespace

std::string unknownText() {
  return "—";
}

std::string stoppingText(const Lexicon& lexicon, const journal::StoppingVoltage& stopping) {
  return stopping.known ? estimateText(lexicon, stopping) : unknownText();
}

std::string stoppingWithUnitText(const Lexicon& lexicon, const journal::StoppingVoltage& stopping) {
  if (!stopping.known)
    return unknownText();
  //: A stopping voltage with its standard deviation and unit: %1 "0,445 ± 0,004".
  return withArgs(lexicon.localized("texts::Analysis", "(%1) В"),
                  {estimateText(lexicon, stopping)});
}

std::string stoppingIntervalText(const Lexicon& lexicon, const journal::StoppingVoltage& stopping) {
  //: Where a stopping voltage surely lies, %1 and %2 its bounds in volts, and
  //: how the tables, plots and the fit give it.
  return withArgs(
      lexicon.localized("texts::Analysis",
                        "U₀ лежит в промежутке (%1; %2) В. Здесь, на графике и в расчёте h "
                        "— его середина ± σ."),
      {thousandthsText(lexicon, stopping.lowerVolts, false),
       thousandthsText(lexicon, stopping.upperVolts, true)});
}

std::string speedText(const Lexicon& lexicon, double metresPerSecond) {
  if (!std::isfinite(metresPerSecond) || metresPerSecond < 0.0) {
    return {};
  }
  if (metresPerSecond == 0.0) {
    std::string zero = "0";
    zero += lexicon.localized("texts::Analysis", " м/с");
    return zero;
  }
  // "8.68e+05": the mantissa rounded once, from the exact binary value.
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), metresPerSecond,
                                    std::chars_format::scientific, 2);
  const std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
  const std::size_t e = text.find('e');
  int exponent = 0;
  const std::string_view exponentText = text.substr(e + (text[e + 1] == '+' ? 2 : 1));
  std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
  std::string speed(text.substr(0, 1));
  speed += lexicon.decimalSign();
  speed += text.substr(2, e - 2);
  speed += "·10";
  speed += superscript(exponent);
  //: The unit of a speed after its number.
  speed += lexicon.localized("texts::Analysis", " м/с");
  return speed;
}

std::string speedText(const Lexicon& lexicon, const journal::ElectronSpeed& speed) {
  return speed.known ? speedText(lexicon, speed.metresPerSecond) : unknownText();
}

std::string stoppingUnknownText(const Lexicon& lexicon, journal::StoppingUnknown reason) {
  switch (reason) {
    case journal::StoppingUnknown::None:
      return {};
    case journal::StoppingUnknown::NoCurrent:
      return lexicon.localized(
          "texts::Analysis",
          "Ни в одной точке этой группы нет тока, задерживающее напряжение не определить.");
    case journal::StoppingUnknown::NoZeroBelow:
      return lexicon.localized(
          "texts::Analysis",
          "Нет точки с нулевым током при напряжении ниже первой точки с током: "
          "запишите точку левее.");
  }
  return {};
}

std::string thresholdReasonText(const Lexicon& lexicon, const journal::Threshold& threshold) {
  switch (threshold.unknown) {
    case journal::ThresholdUnknown::None:
      //: Why a frequency is the threshold's upper bound: %1 the frequency
      //: below it without current, %2 the voltage of that point.
      return withArgs(
          lexicon.localized("texts::Analysis",
                            "Наименьшая частота с током; на %1 при напряжении %2 В тока "
                            "нет, хотя выше порога он бы шёл."),
          {frequencyText(lexicon, threshold.zeroFrequency),
           voltsText(lexicon, threshold.zeroHundredths)});
    case journal::ThresholdUnknown::NoCurrent:
      return lexicon.localized("texts::Analysis",
                               "Ни в одной точке этой серии нет тока: запишите точку с током.");
    case journal::ThresholdUnknown::NoZeroBelow:
      //: %1 the lowest frequency with a current.
      return withArgs(
          lexicon.localized(
              "texts::Analysis",
              "Ток есть на %1, но ниже нет частоты, где тока нет при положительном "
              "напряжении: запишите такую точку (например, при положении движка 1040)."),
          {frequencyText(lexicon, threshold.frequency)});
  }
  return {};
}

std::string thresholdLineText(const Lexicon& lexicon, const journal::Threshold& threshold) {
  if (!threshold.known) {
    return lexicon.localized("texts::Analysis", "Порог по точкам не найден: ") +
           thresholdReasonText(lexicon, threshold);
  }
  //: The threshold bracketed by the points: %1 the highest frequency
  //: without current, %2 the lowest with one, both in THz.
  return withArgs(lexicon.localized("texts::Analysis", "Порог по точкам: %1 ТГц < ν₀ ≤ %2 ТГц"),
                  {std::to_string(threshold.zeroFrequency), std::to_string(threshold.frequency)});
}

}  // namespace texts
