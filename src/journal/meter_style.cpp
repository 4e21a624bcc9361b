// SPDX-License-Identifier: GPL-3.0-or-later
// Fixed-point meter numbers, exact doubles and the speed text, all without
// the locale: std::to_chars and std::from_chars never look at it.
#include "journal/meter_style.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include "model/photoelectric.h"

namespace journal {
namespace {

// Turns meter texts into whole counts of their last digit and back, and writes doubles so that
// they read back unchanged. parseFixed is the strict reader: voltmeterHundredths and
// microammeterThousandths strip the unit and pass it the rest. setShownUnitsFromTexts builds on
// these and turns to the model's own conversion where they give nothing. The standard conversions
// know only the decimal point, so exactText and parseExact swap it with the comma.
constexpr int kMaxIntegerDigits = 15;  // keeps any value well inside 64 bits

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// The result must fit 64 bits, so 18 is the largest usable exponent.
std::int64_t powerOfTen(int exponent) {
  std::int64_t p = 1;
  for (int i = 0; i < exponent; ++i) {
    p *= 10;
  }
  return p;
}

// Reads a run of 1..maxDigits digits at the start of `text` into `value`;
// returns the number of digits read, 0 when none or too many.
std::size_t readDigits(std::string_view text, std::size_t maxDigits, std::int64_t& value) {
  std::size_t n = 0;
  value = 0;
  while (n < text.size() && isDigit(text[n])) {
    // The count rises before the test, so one digit too many fails the whole read instead of
    // cutting the number short. It is also why the digit is read at n - 1.
    if (++n > maxDigits) {
      return 0;
    }
    value = value * 10 + (text[n - 1] - '0');
  }
  return n;
}

// The Unicode superscript of one decimal digit, as UTF-8.
std::string_view superscriptDigit(int digit) {
  static constexpr std::array<std::string_view, 10> kDigits = {"⁰", "¹", "²", "³", "⁴",
                                                               "⁵", "⁶", "⁷", "⁸", "⁹"};
  return kDigits[static_cast<std::size_t>(digit)];
}

std::string superscript(int exponent) {
  std::string out = exponent < 0 ? "⁻" : "";
  for (char c : std::to_string(std::abs(exponent))) {
    out += superscriptDigit(c - '0');
  }
  return out;
}

}  // namespace

std::optional<std::int64_t> parseFixed(std::string_view text, int decimals) {
  const bool negative = !text.empty() && text.front() == '-';
  // The sign is kept aside, since the whole part of "-0,05" is 0 and could not carry it.
  text.remove_prefix(negative ? 1 : 0);
  std::int64_t whole = 0;
  const std::size_t wholeDigits = readDigits(text, kMaxIntegerDigits, whole);
  // The total length is compared before the comma is looked for, so text[wholeDigits] exists. For
  // "2,14" with 2 decimals it must be 1 + 1 + 2 = 4.
  if (wholeDigits == 0 || text.size() != wholeDigits + 1 + static_cast<std::size_t>(decimals) ||
      text[wholeDigits] != ',') {
    return std::nullopt;
  }
  std::int64_t fraction = 0;
  const std::string_view fractionText = text.substr(wholeDigits + 1);
  if (decimals > 0 &&
      readDigits(fractionText, fractionText.size(), fraction) != fractionText.size()) {
    return std::nullopt;
  }
  // "-2,14" has whole 2 and fraction 14, so 2 * 100 + 14 = 214, negated below to -214. Fifteen
  // whole digits with three decimals stay below 10^18.
  const std::int64_t units = whole * powerOfTen(decimals) + fraction;
  return negative ? -units : units;
}

std::string fixedText(std::int64_t units, int decimals) {
  const std::int64_t scale = powerOfTen(decimals);
  // The negation is done unsigned because the lowest 64-bit value has no positive counterpart in
  // the signed type.
  const std::uint64_t magnitude =
      units < 0 ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
  std::string fraction = std::to_string(magnitude % static_cast<std::uint64_t>(scale));
  fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
  // The sign is written apart from the quotient: -5 with 3 decimals has quotient 0 and fraction
  // "005", giving "-0,005".
  std::string out = units < 0 ? "-" : "";
  out += std::to_string(magnitude / static_cast<std::uint64_t>(scale));
  return decimals > 0 ? out + "," + fraction : out;
}

// Each value falls back on its own. The texts and the exact values must both be filled in before
// the call, as either may be the source.
void setShownUnitsFromTexts(model::BenchReadings& readings) {
  readings.photonEnergyThousandths =
      parseFixed(readings.photonEnergyText, 3)
          .value_or(model::photonEnergyThousandths(readings.photonEnergy));
  readings.voltageHundredths = voltmeterHundredths(readings.voltmeterText)
                                   .value_or(model::voltmeterHundredths(readings.voltage));
  readings.photocurrentThousandths =
      microammeterThousandths(readings.microammeterText)
          .value_or(model::microammeterThousandths(readings.photocurrent));
}

std::string_view withoutUnit(std::string_view text, std::string_view unit) {
  // The sizes are compared first, as the subtraction would wrap around for a text shorter than the
  // unit.
  if (text.size() >= unit.size() && text.substr(text.size() - unit.size()) == unit) {
    text.remove_suffix(unit.size());
  }
  return text;
}

std::optional<std::int64_t> voltmeterHundredths(std::string_view voltmeterText) {
  const std::string_view number = withoutUnit(voltmeterText, kVoltmeterUnit);
  // An unchanged length means that the unit was not there, so a bare "-2,14" is refused.
  if (number.size() == voltmeterText.size()) {
    return std::nullopt;
  }
  return parseFixed(number, 2);
}

std::optional<std::int64_t> microammeterThousandths(std::string_view microammeterText) {
  const std::string_view number = withoutUnit(microammeterText, kMicroammeterUnit);
  if (number.size() == microammeterText.size()) {
    return std::nullopt;
  }
  return parseFixed(number, 3);
}

std::string exactText(double value) {
  // The shortest exact form of a double takes at most 24 characters, as in
  // "-2.2250738585072014e-308", so 32 are enough and the error code needs no test.
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  std::string out(buffer.data(), result.ptr);
  for (char& c : out) {
    c = c == '.' ? ',' : c;
  }
  return out;
}

std::optional<double> parseExact(std::string_view text) {
  std::string copy(text);
  for (char& c : copy) {
    c = c == ',' ? '.' : c;
  }
  double value = 0.0;
  const auto result = std::from_chars(copy.data(), copy.data() + copy.size(), value);
  // The end pointer must reach the end of the copy: "1,2,3" becomes "1.2.3", where reading stops
  // at the second point, and is refused.
  if (copy.empty() || result.ec != std::errc() || result.ptr != copy.data() + copy.size()) {
    return std::nullopt;
  }
  return value;
}

std::string speedText(double metresPerSecond) {
  if (!std::isfinite(metresPerSecond) || metresPerSecond < 0.0) {
    return {};
  }
  if (metresPerSecond == 0.0) {
    return "0 м/с";
  }
  // "8.68e+05": the mantissa rounded once, from the exact binary value.
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), metresPerSecond,
                                    std::chars_format::scientific, 2);
  const std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
  const std::size_t e = text.find('e');
  int exponent = 0;
  // std::from_chars accepts a minus but no plus, so only the plus is skipped: "e+05" gives 5 and
  // "e-03" gives -3.
  const std::string_view exponentText = text.substr(e + (text[e + 1] == '+' ? 2 : 1));
  std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
  std::string mantissa(text.substr(0, e));
  // Scientific form has one digit before the point, so the point is at index 1.
  mantissa[1] = ',';
  return mantissa + "·10" + superscript(exponent) + " м/с";
}

}  // namespace journal
