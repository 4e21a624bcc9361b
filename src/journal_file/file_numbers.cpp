// SPDX-License-Identifier: GPL-3.0-or-later
// Fixed-point meter numbers and exact doubles, without the locale:
// std::to_chars and std::from_chars never look at it.
#include "journal_file/file_numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include "model/photoelectric.h"
#include "texts/fixed_point_text.h"
#include "texts/meter_texts.h"

namespace journal {
namespace {

// Meter texts become integers in units of their last digit, so no binary rounding enters them,
// while exact values go through the shortest text that reads back to the same double.
// voltmeterHundredths and microammeterThousandths cut the unit off and leave the number to
// parseFixed. setShownUnitsFromTexts joins both worlds: it prefers the stored text and falls back
// on the exact reading. Unreadable text gives an empty optional, not an exception.
constexpr int kMaxIntegerDigits = 15;  // keeps any value well inside 64 bits

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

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
    // The count is checked before the digit is added, so a run that is too long is refused before
    // it can overflow a value limited to fifteen digits.
    if (++n > maxDigits) {
      return 0;
    }
    value = value * 10 + (text[n - 1] - '0');
  }
  return n;
}

}  // namespace

std::optional<std::int64_t> parseFixed(std::string_view text, int decimals) {
  // The sign is held apart from the digits because a whole part of 0 cannot carry it: "-0,05" must
  // give -5.
  const bool negative = !text.empty() && text.front() == '-';
  text.remove_prefix(negative ? 1 : 0);
  std::int64_t whole = 0;
  const std::size_t wholeDigits = readDigits(text, kMaxIntegerDigits, whole);
  // The length is compared first, which also makes sure that the position of the comma exists
  // before it is read.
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
  const std::int64_t units = whole * powerOfTen(decimals) + fraction;
  return negative ? -units : units;
}

void setShownUnitsFromTexts(model::BenchReadings& readings, std::string_view photonEnergyText,
                            std::string_view voltmeterText, std::string_view microammeterText) {
  // The fallbacks use the exact readings, so photonEnergy, voltage and photocurrent must be set
  // before this call.
  readings.photonEnergyThousandths =
      parseFixed(photonEnergyText, 3)
          .value_or(model::photonEnergyThousandths(readings.photonEnergy));
  readings.voltageHundredths =
      voltmeterHundredths(voltmeterText).value_or(model::voltmeterHundredths(readings.voltage));
  readings.photocurrentThousandths =
      microammeterThousandths(microammeterText)
          .value_or(model::microammeterThousandths(readings.photocurrent));
}

namespace {

// The number of a meter's text that ends with the unit `meterText` writes
// after the number `numberText`; empty when `text` does not end so.
std::optional<std::string_view> numberBeforeUnit(std::string_view text, std::string_view meterText,
                                                 std::string_view numberText) {
  // The unit is what remains of a sample meter text once the length of its number is cut off, so
  // reader and writer share one spelling of it.
  const std::string_view unit = meterText.substr(numberText.size());
  if (unit.empty() || text.size() < unit.size() || text.substr(text.size() - unit.size()) != unit) {
    return std::nullopt;
  }
  text.remove_suffix(unit.size());
  return text;
}

}  // namespace

std::optional<std::int64_t> voltmeterHundredths(std::string_view voltmeterText) {
  // The number is a view into voltmeterText, so it does not depend on how long the sample texts
  // live.
  const auto number = numberBeforeUnit(voltmeterText, texts::storedVoltmeterText(0),
                                       texts::fixedPointText(0, 2, ","));
  return number ? parseFixed(*number, 2) : std::nullopt;
}

std::optional<std::int64_t> microammeterThousandths(std::string_view microammeterText) {
  const auto number = numberBeforeUnit(microammeterText, texts::storedMicroammeterText(0),
                                       texts::fixedPointText(0, 3, ","));
  return number ? parseFixed(*number, 3) : std::nullopt;
}

std::string exactText(double value) {
  // The shortest form of a double takes at most 24 characters, as in "-2.2250738585072014e-308",
  // so the conversion cannot run out of room.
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
  // from_chars stops quietly at the first character it cannot use, so the end pointer is compared
  // too: "1,5x" is refused.
  if (copy.empty() || result.ec != std::errc() || result.ptr != copy.data() + copy.size()) {
    return std::nullopt;
  }
  return value;
}

}  // namespace journal
