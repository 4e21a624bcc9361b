// SPDX-License-Identifier: GPL-3.0-or-later
// The floating-point std::to_chars and std::from_chars overloads that the
// core's texts use, for the browser build only.
//
// Emscripten 3.1.6 ships a libc++ that declares none of them, so the web
// build includes this header ahead of every source. The results follow the
// C++17 rules that libstdc++ implements on the desktop, on top of musl's
// correctly rounded printf and strtod:
//  - the shortest form is the fewest significant digits that read back to
//    the same double, correctly rounded, in plain (fixed or scientific,
//    whichever is shorter, fixed on a tie) or scientific notation;
//  - a precision rounds the exact binary value once, as printf does;
//  - reading takes the longest prefix of the from_chars syntax, leaves the
//    value untouched and says result_out_of_range when the number overflows
//    or a non-zero number rounds to zero.
// The parity test compares the two builds' texts over the bench's tables.
#pragma once

#include <charconv>

#ifdef __EMSCRIPTEN__

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace photo_wasm {

struct Shortest {
  char digits[24];  // significant digits, no point
  int count;
  int exponent;  // of the first digit
  bool negative;
};

// The fewest correctly rounded digits that read back to `value` (finite).
inline Shortest shortestOf(double value) {
  Shortest s{};
  s.negative = std::signbit(value);
  char text[40];
  if (value == 0.0) {
    s.digits[0] = '0';
    s.count = 1;
    s.exponent = 0;
    return s;
  }
  for (int precision = 0; precision < 17; ++precision) {
    std::snprintf(text, sizeof text, "%.*e", precision, value);
    if (std::strtod(text, nullptr) == value)
      break;
  }
  const char* p = text + (text[0] == '-' ? 1 : 0);
  for (; *p != 'e'; ++p) {
    if (*p != '.')
      s.digits[s.count++] = *p;
  }
  s.exponent = std::atoi(p + 1);
  while (s.count > 1 && s.digits[s.count - 1] == '0')
    --s.count;
  return s;
}

inline std::string scientificText(const Shortest& s) {
  std::string out = s.negative ? "-" : "";
  out += s.digits[0];
  if (s.count > 1) {
    out += '.';
    out.append(s.digits + 1, static_cast<std::size_t>(s.count - 1));
  }
  char exponent[8];
  std::snprintf(exponent, sizeof exponent, "e%c%02d", s.exponent < 0 ? '-' : '+',
                s.exponent < 0 ? -s.exponent : s.exponent);
  return out + exponent;
}

inline std::string fixedText(const Shortest& s) {
  std::string out = s.negative ? "-" : "";
  const std::string digits(s.digits, static_cast<std::size_t>(s.count));
  if (s.exponent < 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-s.exponent - 1), '0');
    out += digits;
  } else if (s.exponent + 1 >= s.count) {
    out += digits;
    out.append(static_cast<std::size_t>(s.exponent + 1 - s.count), '0');
  } else {
    out += digits.substr(0, static_cast<std::size_t>(s.exponent + 1));
    out += '.';
    out += digits.substr(static_cast<std::size_t>(s.exponent + 1));
  }
  return out;
}

inline std::string nonFiniteText(double value) {
  if (std::isnan(value))
    return std::signbit(value) ? "-nan" : "nan";
  return value < 0 ? "-inf" : "inf";
}

inline std::to_chars_result put(char* first, char* last, const std::string& text) {
  if (static_cast<std::size_t>(last - first) < text.size())
    return {last, std::errc::value_too_large};
  std::memcpy(first, text.data(), text.size());
  return {first + text.size(), std::errc{}};
}

// The length of the longest prefix of [first, last) in the from_chars
// syntax of a general-format double, 0 when there is none.
inline std::size_t numberPrefix(const char* first, const char* last, bool& nonZero,
                                bool& infinite) {
  const char* p = first;
  if (p != last && *p == '-')
    ++p;
  auto matches = [&](const char* word) {
    const std::size_t n = std::strlen(word);
    if (static_cast<std::size_t>(last - p) < n)
      return false;
    for (std::size_t i = 0; i < n; ++i) {
      if (std::tolower(static_cast<unsigned char>(p[i])) != word[i])
        return false;
    }
    return true;
  };
  if (matches("infinity") || matches("inf")) {
    infinite = true;
    return static_cast<std::size_t>(p - first) + (matches("infinity") ? 8 : 3);
  }
  if (matches("nan")) {
    const char* q = p + 3;
    if (q != last && *q == '(') {
      const char* r = q + 1;
      while (r != last && (std::isalnum(static_cast<unsigned char>(*r)) || *r == '_'))
        ++r;
      if (r != last && *r == ')')
        q = r + 1;
    }
    nonZero = true;
    return static_cast<std::size_t>(q - first);
  }
  int digits = 0;
  for (; p != last && std::isdigit(static_cast<unsigned char>(*p)); ++p, ++digits)
    nonZero = nonZero || *p != '0';
  if (p != last && *p == '.') {
    ++p;
    for (; p != last && std::isdigit(static_cast<unsigned char>(*p)); ++p, ++digits)
      nonZero = nonZero || *p != '0';
  }
  if (digits == 0)
    return 0;
  if (p != last && (*p == 'e' || *p == 'E')) {
    const char* q = p + 1;
    if (q != last && (*q == '+' || *q == '-'))
      ++q;
    if (q != last && std::isdigit(static_cast<unsigned char>(*q))) {
      while (q != last && std::isdigit(static_cast<unsigned char>(*q)))
        ++q;
      p = q;
    }
  }
  return static_cast<std::size_t>(p - first);
}

}  // namespace photo_wasm

namespace std {

inline to_chars_result to_chars(char* first, char* last, double value) {
  if (!std::isfinite(value))
    return photo_wasm::put(first, last, photo_wasm::nonFiniteText(value));
  const photo_wasm::Shortest s = photo_wasm::shortestOf(value);
  const std::string fixed = photo_wasm::fixedText(s);
  const std::string scientific = photo_wasm::scientificText(s);
  return photo_wasm::put(first, last, scientific.size() < fixed.size() ? scientific : fixed);
}

inline to_chars_result to_chars(char* first, char* last, double value, chars_format format) {
  if (!std::isfinite(value))
    return photo_wasm::put(first, last, photo_wasm::nonFiniteText(value));
  const photo_wasm::Shortest s = photo_wasm::shortestOf(value);
  if (format == chars_format::scientific)
    return photo_wasm::put(first, last, photo_wasm::scientificText(s));
  if (format == chars_format::fixed)
    return photo_wasm::put(first, last, photo_wasm::fixedText(s));
  return to_chars(first, last, value);
}

inline to_chars_result to_chars(char* first, char* last, double value, chars_format format,
                                int precision) {
  if (!std::isfinite(value))
    return photo_wasm::put(first, last, photo_wasm::nonFiniteText(value));
  const char* pattern = format == chars_format::fixed        ? "%.*f"
                        : format == chars_format::scientific ? "%.*e"
                                                             : "%.*g";
  const int n = std::snprintf(nullptr, 0, pattern, precision, value);
  std::string text(static_cast<std::size_t>(n) + 1, '\0');
  std::snprintf(text.data(), text.size(), pattern, precision, value);
  text.resize(static_cast<std::size_t>(n));
  return photo_wasm::put(first, last, text);
}

inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
  bool nonZero = false;
  bool infinite = false;
  const std::size_t length = photo_wasm::numberPrefix(first, last, nonZero, infinite);
  if (length == 0)
    return {first, errc::invalid_argument};
  const std::string text(first, length);
  const double read = std::strtod(text.c_str(), nullptr);
  if ((std::isinf(read) && !infinite) || (read == 0.0 && nonZero))
    return {first + length, errc::result_out_of_range};
  value = read;
  return {first + length, errc{}};
}

}  // namespace std

#endif  // __EMSCRIPTEN__
