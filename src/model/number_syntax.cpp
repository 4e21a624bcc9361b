// The work-function number syntax: a scan that checks the text and gathers
// its significant digits, then one correctly rounded conversion.
#include "model/number_syntax.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <system_error>

namespace model {

namespace {

// Significant digits passed on to the conversion. A double's rounding never
// needs more than 768 of them; beyond the kept ones, a nonzero tail is stood
// for by one extra "1", which keeps the text on the same side of every
// halfway point between two doubles.
constexpr std::size_t kKeptDigits = 800;

// Exponents are read up to this magnitude; any larger one decides overflow
// or underflow all the same, since no text in memory has that many digits.
constexpr std::int64_t kExponentCap = 1'000'000'000'000'000;

// Decimal exponents, for a value 0.d1d2... x 10^P, beyond which the value is
// surely above the largest double (1.8e308) or below half the smallest
// subnormal (2.5e-324).
constexpr std::int64_t kOverflowPower = 310;
constexpr std::int64_t kUnderflowPower = -330;

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

std::optional<double> parseWorkFunction(std::string_view text) {
  std::size_t at = 0;
  const std::size_t size = text.size();
  while (at < size && text[at] == ' ')
    ++at;

  bool negative = false;
  if (at < size && (text[at] == '+' || text[at] == '-')) {
    negative = text[at] == '-';
    ++at;
  }
  if (at == size)
    return std::nullopt;

  // The mantissa: gather its significant digits (from the first nonzero one
  // to the last nonzero one) and the decimal exponent P of the value
  // 0.d1d2... x 10^P that they stand for, before the written exponent.
  std::string digits = negative ? "-0." : "0.";
  const std::size_t lead = digits.size();
  bool pointSeen = false;
  bool tailDropped = false;
  std::size_t pendingZeros = 0;  // zeros after the last nonzero digit so far
  std::int64_t power = 0;
  for (; at < size; ++at) {
    const char c = text[at];
    if (c == '.') {
      if (pointSeen)
        return std::nullopt;
      pointSeen = true;
      continue;
    }
    if (!isDigit(c))
      break;
    const bool significant = digits.size() > lead;
    if (!pointSeen && significant)
      ++power;
    if (c == '0') {
      if (significant) {
        ++pendingZeros;
      } else if (pointSeen) {
        --power;
      }
      continue;
    }
    if (!significant && !pointSeen)
      ++power;
    const std::size_t kept = digits.size() - lead;
    if (!tailDropped && kept + pendingZeros < kKeptDigits) {
      digits.append(pendingZeros, '0');
      digits.push_back(c);
    } else if (!tailDropped) {
      // The kept digits run on in zeros to their full count, so that the
      // stand-in "1" comes after all of them.
      digits.append(kKeptDigits - kept, '0');
      tailDropped = true;
    }
    pendingZeros = 0;
  }

  std::int64_t exponent = 0;
  if (at < size && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    bool exponentNegative = false;
    if (at < size && (text[at] == '+' || text[at] == '-')) {
      exponentNegative = text[at] == '-';
      ++at;
    }
    if (at == size || !isDigit(text[at]))
      return std::nullopt;
    for (; at < size && isDigit(text[at]); ++at) {
      if (exponent < kExponentCap)
        exponent = exponent * 10 + (text[at] - '0');
    }
    if (exponentNegative)
      exponent = -exponent;
  }
  if (at != size)
    return std::nullopt;

  const double zero = negative ? -0.0 : 0.0;
  if (digits.size() == lead)
    return zero;

  power += exponent;
  if (power > kOverflowPower)
    return std::nullopt;
  if (power < kUnderflowPower)
    return zero;

  if (tailDropped)
    digits.push_back('1');
  digits.push_back('e');
  std::array<char, 8> powerText{};
  const auto powerEnd =
      std::to_chars(powerText.data(), powerText.data() + powerText.size(), power).ptr;
  digits.append(powerText.data(), powerEnd);

  double value = 0.0;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // Rounded to 0 below the subnormals; beyond the largest double above.
    if (power < 0)
      return zero;
    return std::nullopt;
  }
  if (result.ec != std::errc{} || result.ptr != digits.data() + digits.size())
    return std::nullopt;
  return value;
}

}  // namespace model
