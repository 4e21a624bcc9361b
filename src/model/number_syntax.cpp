// SPDX-License-Identifier: GPL-3.0-or-later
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

// The text being read and the place reached.
struct Scan {
  std::string_view text;
  std::size_t at = 0;

  bool done() const { return at == text.size(); }
  char next() const { return text[at]; }
  bool nextIs(char a, char b) const { return !done() && (next() == a || next() == b); }
};

// The significant digits of a mantissa (from its first nonzero digit to its
// last nonzero one) behind "0." and the sign, and the decimal exponent P of
// the value 0.d1d2... x 10^P that they stand for, before the written
// exponent.
struct Mantissa {
  std::string digits;
  std::size_t lead = 0;  // length of the sign and "0." in front of the digits
  std::int64_t power = 0;
  bool tailDropped = false;  // digits beyond the kept ones were not all zero

  bool hasDigits() const { return digits.size() > lead; }
};

// Leading spaces: the space character only.
void skipSpaces(Scan& scan) {
  while (!scan.done() && scan.next() == ' ')
    ++scan.at;
}

// An optional "+" or "-"; true for "-".
bool readSign(Scan& scan) {
  if (!scan.nextIs('+', '-'))
    return false;
  return scan.text[scan.at++] == '-';
}

// Takes one mantissa digit into `m`.
void takeDigit(Mantissa& m, char c, bool pointSeen, std::size_t& pendingZeros) {
  const bool significant = m.hasDigits();
  if (!pointSeen && significant)
    ++m.power;
  if (c == '0') {
    if (significant) {
      ++pendingZeros;
    } else if (pointSeen) {
      --m.power;
    }
    return;
  }
  if (!significant && !pointSeen)
    ++m.power;
  const std::size_t kept = m.digits.size() - m.lead;
  if (!m.tailDropped && kept + pendingZeros < kKeptDigits) {
    m.digits.append(pendingZeros, '0');
    m.digits.push_back(c);
  } else if (!m.tailDropped) {
    // The kept digits run on in zeros to their full count, so that the
    // stand-in "1" comes after all of them.
    m.digits.append(kKeptDigits - kept, '0');
    m.tailDropped = true;
  }
  pendingZeros = 0;
}

// Digits with at most one decimal separator, "." or ",", among them;
// nothing when a second one comes.
std::optional<Mantissa> readMantissa(Scan& scan, bool negative) {
  Mantissa m;
  m.digits = negative ? "-0." : "0.";
  m.lead = m.digits.size();
  bool pointSeen = false;
  std::size_t pendingZeros = 0;  // zeros after the last nonzero digit so far
  for (; !scan.done(); ++scan.at) {
    const char c = scan.next();
    if (c == '.' || c == ',') {
      if (pointSeen)
        return std::nullopt;
      pointSeen = true;
    } else if (isDigit(c)) {
      takeDigit(m, c, pointSeen, pendingZeros);
    } else {
      break;
    }
  }
  return m;
}

// An optional exponent: "e" or "E", an optional sign and at least one digit.
// Gives 0 when there is none, nothing when it is broken off.
std::optional<std::int64_t> readExponent(Scan& scan) {
  if (!scan.nextIs('e', 'E'))
    return 0;
  ++scan.at;
  const bool negative = readSign(scan);
  if (scan.done() || !isDigit(scan.next()))
    return std::nullopt;
  std::int64_t exponent = 0;
  for (; !scan.done() && isDigit(scan.next()); ++scan.at) {
    if (exponent < kExponentCap)
      exponent = exponent * 10 + (scan.next() - '0');
  }
  return negative ? -exponent : exponent;
}

// The double nearest to the mantissa times ten to `exponent`: nothing when
// it is beyond the largest double, zero with its sign when it underflows.
std::optional<double> convert(Mantissa m, std::int64_t exponent, bool negative) {
  const double zero = negative ? -0.0 : 0.0;
  if (!m.hasDigits())
    return zero;

  const std::int64_t power = m.power + exponent;
  if (power > kOverflowPower)
    return std::nullopt;
  if (power < kUnderflowPower)
    return zero;

  if (m.tailDropped)
    m.digits.push_back('1');
  m.digits.push_back('e');
  std::array<char, 8> powerText{};
  const auto powerEnd =
      std::to_chars(powerText.data(), powerText.data() + powerText.size(), power).ptr;
  m.digits.append(powerText.data(), powerEnd);

  double value = 0.0;
  const char* const end = m.digits.data() + m.digits.size();
  const auto result = std::from_chars(m.digits.data(), end, value);
  if (result.ec == std::errc::result_out_of_range) {
    // Rounded to 0 below the subnormals; beyond the largest double above.
    if (power < 0)
      return zero;
    return std::nullopt;
  }
  if (result.ec != std::errc{} || result.ptr != end)
    return std::nullopt;
  return value;
}

}  // namespace

std::optional<double> parseWorkFunction(std::string_view text) {
  Scan scan{text};
  skipSpaces(scan);
  const bool negative = readSign(scan);
  if (scan.done())
    return std::nullopt;
  const std::optional<Mantissa> mantissa = readMantissa(scan, negative);
  if (!mantissa)
    return std::nullopt;
  const std::optional<std::int64_t> exponent = readExponent(scan);
  if (!exponent || !scan.done())
    return std::nullopt;
  return convert(*mantissa, *exponent, negative);
}

}  // namespace model
