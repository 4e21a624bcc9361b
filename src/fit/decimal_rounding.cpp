// SPDX-License-Identifier: GPL-3.0-or-later
// Decimal rounding on the digits of a double's shortest decimal text.
#include "fit/decimal_rounding.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace fit {

namespace {

// The most significant digits a value keeps, whatever its error: a double's
// shortest text never has more.
constexpr int kMaxDigits = 17;
constexpr int kThreeFigures = 3;

// A double's shortest decimal text as sign, digits and the place of the
// first digit: 0.0123 is {false, "123", -2}.
struct ShortestDecimal {
  bool negative = false;
  std::string digits;
  int firstPlace = 0;
};

ShortestDecimal shortestDecimal(double value) {
  std::array<char, 40> text{};
  const auto end =
      std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::scientific)
          .ptr;
  ShortestDecimal d;
  const char* p = text.data();
  d.negative = *p == '-';
  if (d.negative)
    ++p;
  for (; p != end && *p != 'e'; ++p) {
    if (*p != '.')
      d.digits.push_back(*p);
  }
  d.firstPlace = std::atoi(p + 1);
  return d;
}

// Whether dropping `dropped` from a number whose last kept digit is odd
// (`lastOdd`) rounds it up: above half, or an exact half onto an odd digit.
bool roundsUp(const std::string& dropped, bool lastOdd) {
  if (dropped.empty() || dropped[0] != '5')
    return !dropped.empty() && dropped[0] > '5';
  const bool beyondHalf = dropped.find_first_not_of('0', 1) != std::string::npos;
  return beyondHalf || lastOdd;
}

// Adds one to a string of decimal digits.
void increment(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  digits.insert(digits.begin(), '1');
}

int leadingPlace(const DecimalNumber& n) {
  return n.place + static_cast<int>(n.digits.size()) - 1;
}

const char* const kSuperscripts[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};

}  // namespace

DecimalNumber roundToPlace(double value, int place) {
  const ShortestDecimal d = shortestDecimal(value);
  const int keep = d.firstPlace - place + 1;  // digits at or above `place`
  std::string kept;
  bool up = false;
  if (keep == 0) {
    up = roundsUp(d.digits, false);
  } else if (keep > 0) {
    const auto size = static_cast<int>(d.digits.size());
    kept = d.digits.substr(0, static_cast<std::size_t>(std::min(keep, size)));
    kept.append(static_cast<std::size_t>(std::max(keep - size, 0)), '0');
    if (keep < size)
      up = roundsUp(d.digits.substr(static_cast<std::size_t>(keep)), (kept.back() - '0') % 2 != 0);
  }
  if (up)
    increment(kept);
  kept.erase(0, std::min(kept.find_first_not_of('0'), kept.size()));
  DecimalNumber n;
  n.place = place;
  if (!kept.empty()) {
    n.digits = kept;
    n.negative = d.negative;
  }
  return n;
}

int errorPlace(double error) {
  const int twoFigures = shortestDecimal(error).firstPlace - 1;
  const DecimalNumber r = roundToPlace(error, twoFigures);
  if (r.digits.size() > 2)  // carried to 100: 1,0 one place up
    return twoFigures + 1;
  return r.digits[0] <= '2' ? twoFigures : twoFigures + 1;
}

RoundedMeasure roundMeasure(double value, double error) {
  const int valueFirst = shortestDecimal(value).firstPlace;
  const int finest = valueFirst - (kMaxDigits - 1);
  RoundedMeasure m;
  if (!(error > 0.0) || !std::isfinite(error)) {
    m.value = roundToPlace(value, value == 0.0 ? 0 : valueFirst - (kThreeFigures - 1));
    return m;
  }
  const int place = errorPlace(error);
  m.error = roundToPlace(error, place);
  m.value = roundToPlace(value, value == 0.0 ? place : std::max(place, finest));
  return m;
}

std::string fixedText(const DecimalNumber& number) {
  std::string digits = number.digits;
  if (number.place >= 0) {
    if (digits != "0")
      digits.append(static_cast<std::size_t>(number.place), '0');
  } else {
    const auto decimals = static_cast<std::size_t>(-number.place);
    if (digits.size() <= decimals)
      digits.insert(0, decimals + 1 - digits.size(), '0');
    digits.insert(digits.size() - decimals, 1, ',');
  }
  std::string text = number.negative ? "-" : "";
  text += digits;
  return text;
}

ScientificTexts scientificText(const RoundedMeasure& measure) {
  ScientificTexts t;
  if (measure.value.digits != "0" || !measure.error)
    t.exponent = leadingPlace(measure.value);
  else
    t.exponent = leadingPlace(*measure.error);
  DecimalNumber mantissa = measure.value;
  mantissa.place -= t.exponent;
  t.value = fixedText(mantissa);
  if (measure.error) {
    DecimalNumber error = *measure.error;
    error.place -= t.exponent;
    t.error = fixedText(error);
  }
  return t;
}

std::string superscriptText(int exponent) {
  std::string text = exponent < 0 ? "⁻" : "";
  for (const char digit : std::to_string(std::abs(exponent)))
    text += kSuperscripts[digit - '0'];
  return text;
}

}  // namespace fit
