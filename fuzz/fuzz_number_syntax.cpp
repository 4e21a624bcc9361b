// SPDX-License-Identifier: GPL-3.0-or-later
// The libFuzzer target for the work-function number syntax: every text must
// be read or refused exactly as an independent check (a POSIX regular
// expression for the syntax, the C library's strtod for the value) says.
#include <regex.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "model/number_syntax.h"

namespace {

// Leading spaces, a sign, digits with at most one decimal separator (a point
// or a comma), an exponent.
const regex_t& syntax() {
  static const regex_t compiled = [] {
    regex_t re;
    if (regcomp(&re, "^ *[+-]?[0-9]*[.,]?[0-9]*([eE][+-]?[0-9]+)?$", REG_EXTENDED | REG_NOSUB) !=
        0) {
      std::abort();
    }
    return re;
  }();
  return compiled;
}

// What the text must read as, by the independent check: nothing for a text
// that is not a number or that overflows a double.
std::optional<double> expectedValue(const std::string& text) {
  if (text.find('\0') != std::string::npos)
    return std::nullopt;
  if (regexec(&syntax(), text.c_str(), 0, nullptr, 0) != 0)
    return std::nullopt;

  std::size_t at = text.find_first_not_of(' ');
  if (at == std::string::npos)
    return std::nullopt;
  const bool negative = text[at] == '-';
  if (text[at] == '+' || text[at] == '-')
    ++at;
  if (at == text.size())
    return std::nullopt;

  // strtod, in the C locale, reads the decimal point only.
  std::string body = text.substr(at);
  std::replace(body.begin(), body.end(), ',', '.');
  const std::string mantissa = body.substr(0, body.find_first_of("eE"));
  if (mantissa.find_first_of("0123456789") == std::string::npos)
    return negative ? -0.0 : 0.0;

  char* end = nullptr;
  const double magnitude = std::strtod(body.c_str(), &end);
  // The regular expression and strtod must agree on where the number ends.
  if (end != body.c_str() + body.size())
    std::abort();
  if (std::isinf(magnitude))
    return std::nullopt;
  return negative ? -magnitude : magnitude;
}

bool sameDouble(double a, double b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::optional<double> parsed = model::parseWorkFunction(text);
  const std::optional<double> expected = expectedValue(text);

  if (parsed.has_value() != expected.has_value())
    std::abort();
  if (parsed && (!std::isfinite(*parsed) || !sameDouble(*parsed, *expected)))
    std::abort();
  return 0;
}
