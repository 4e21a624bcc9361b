// SPDX-License-Identifier: GPL-3.0-or-later
// Decimal rounding of measured values to the precision their errors justify.
//
// Rounding works on the shortest decimal text that reads back as the stored
// double, so a value the student reads as 0,35 rounds as the decimal 0.35
// does, not as its binary neighbour just below; exact decimal halves go to
// the even neighbour.
//
// The rule for an error: rounded to two significant figures first; when that
// begins with 1 or 2 (10..29) the two figures are kept, otherwise the error is
// rounded to one figure (0,0123 -> 0,012; 0,0296 -> 0,03; 0,35 -> 0,4;
// 0,96 -> 1,0). The value is rounded to the decimal place of the error's last
// figure, but to no more than 17 significant digits.
#pragma once

#include <optional>
#include <string>

namespace fit {

// A decimal number: sign * digits * 10^place, digits without leading zeros
// ("0" for zero, which is never negative).
struct DecimalNumber {
  bool negative = false;
  std::string digits = "0";
  int place = 0;

  friend bool operator==(const DecimalNumber&, const DecimalNumber&) = default;
};

// `value` (finite) rounded to a multiple of 10^place, halves to even.
DecimalNumber roundToPlace(double value, int place);

// The decimal place of the last figure kept of `error` (finite, > 0) by the
// rule above: -3 for 0,0123, -2 for 0,0296.
int errorPlace(double error);

// A value and its error rounded together. Without a positive, finite error
// (an exact value, or none known) the value keeps three significant figures
// and there is no error.
struct RoundedMeasure {
  DecimalNumber value;
  std::optional<DecimalNumber> error;
};

RoundedMeasure roundMeasure(double value, double error);

// A number in fixed notation with a decimal comma and U+2212 for minus:
// "-0,50" with a true minus sign, "480", "0,012".
std::string fixedText(const DecimalNumber& number);

// A rounded value and error as mantissas of one power of ten, the exponent
// chosen so the value's mantissa lies in [1, 10) (or, for a value that rounds
// to zero, the error's).
struct ScientificTexts {
  std::string value;
  std::string error;  // empty without an error
  int exponent = 0;
};

ScientificTexts scientificText(const RoundedMeasure& measure);

// A power of ten's exponent in superscript digits: "⁻³⁴", "²".
std::string superscriptText(int exponent);

}  // namespace fit
