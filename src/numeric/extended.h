// SPDX-License-Identifier: GPL-3.0-or-later
// The extended precision that the bench's arithmetic is evaluated in: a
// binary floating-point type with a 64-bit significand and a 15-bit exponent.
//
// On x86 that is `long double` itself, and `Extended` is only its name. Where
// `long double` is another type (IEEE binary128 on WebAssembly), `Extended`
// holds a `long double` that every operation and conversion rounds back to a
// 64-bit significand, half to even, so that the page's core computes the
// desktop's numbers bit for bit rather than slightly more exact ones. The
// exponent ranges of the two types are the same. A result is rounded twice
// (to 113 bits, then to 64), which differs from rounding once only when the
// first rounding lands exactly on a half-way point of the second; the parity
// tables check the bench's own numbers.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace numeric {

#if defined(__x86_64__) || defined(__i386__)

using Extended = long double;

#else

static_assert(std::numeric_limits<long double>::digits == 113,
              "Extended emulates the x87 format on top of IEEE binary128");

class Extended {
 public:
  constexpr Extended() = default;
  template <class T>
  requires std::is_arithmetic_v<T>
  constexpr Extended(T value) : v_(rounded(static_cast<long double>(value))) {}

  template <class T>
  requires std::is_arithmetic_v<T>
  constexpr explicit operator T() const { return static_cast<T>(v_); }

  // The value as the wider type; exact.
  constexpr long double wide() const { return v_; }
  // A value that already has a 64-bit significand (or is exact).
  static constexpr Extended exact(long double v) {
    Extended e;
    e.v_ = v;
    return e;
  }

  friend constexpr Extended operator+(Extended a, Extended b) { return Extended(a.v_ + b.v_); }
  friend constexpr Extended operator-(Extended a, Extended b) { return Extended(a.v_ - b.v_); }
  friend constexpr Extended operator*(Extended a, Extended b) { return Extended(a.v_ * b.v_); }
  friend constexpr Extended operator/(Extended a, Extended b) { return Extended(a.v_ / b.v_); }
  friend constexpr Extended operator-(Extended a) { return exact(-a.v_); }
  friend constexpr Extended operator+(Extended a) { return a; }
  constexpr Extended& operator+=(Extended b) { return *this = *this + b; }
  constexpr Extended& operator-=(Extended b) { return *this = *this - b; }
  constexpr Extended& operator*=(Extended b) { return *this = *this * b; }
  constexpr Extended& operator/=(Extended b) { return *this = *this / b; }

  friend constexpr bool operator==(Extended a, Extended b) { return a.v_ == b.v_; }
  friend constexpr bool operator<(Extended a, Extended b) { return a.v_ < b.v_; }
  friend constexpr bool operator>(Extended a, Extended b) { return a.v_ > b.v_; }
  friend constexpr bool operator<=(Extended a, Extended b) { return a.v_ <= b.v_; }
  friend constexpr bool operator>=(Extended a, Extended b) { return a.v_ >= b.v_; }

 private:
  // `v` rounded to a 64-bit significand, half to even. binary128 keeps 112
  // fraction bits after the leading one; the low 49 of them go. A carry out
  // of the fraction steps the exponent up, as the rounding should.
  static constexpr long double rounded(long double v) {
    using Bits = unsigned __int128;
    Bits bits = __builtin_bit_cast(Bits, v);
    const Bits exponent = (bits >> 112) & 0x7fff;
    if (exponent == 0x7fff)
      return v;  // infinity or NaN
    constexpr int kDropped = 113 - 64;
    constexpr Bits kMask = (Bits{1} << kDropped) - 1;
    constexpr Bits kHalf = Bits{1} << (kDropped - 1);
    const Bits low = bits & kMask;
    bits &= ~kMask;
    if (low > kHalf || (low == kHalf && ((bits >> kDropped) & 1) != 0))
      bits += Bits{1} << kDropped;
    return __builtin_bit_cast(long double, bits);
  }

  long double v_ = 0.0L;
};

#endif

}  // namespace numeric

#if !(defined(__x86_64__) || defined(__i386__))

// The <cmath> functions that the core calls on extended values: exact ones
// pass through, the others are rounded like the operators. The
// transcendental ones are the C library's on the wider type, rounded: they
// need not agree with the x87 library's to the last bit, which the parity
// tables check on the bench's own arguments.
namespace std {
inline numeric::Extended sqrt(numeric::Extended x) {
  return numeric::Extended(std::sqrt(x.wide()));
}
inline numeric::Extended fabs(numeric::Extended x) {
  return numeric::Extended::exact(std::fabs(x.wide()));
}
inline numeric::Extended trunc(numeric::Extended x) {
  return numeric::Extended::exact(std::trunc(x.wide()));
}
inline numeric::Extended floor(numeric::Extended x) {
  return numeric::Extended::exact(std::floor(x.wide()));
}
inline numeric::Extended ceil(numeric::Extended x) {
  return numeric::Extended::exact(std::ceil(x.wide()));
}
inline numeric::Extended rint(numeric::Extended x) {
  return numeric::Extended::exact(std::rint(x.wide()));
}
inline numeric::Extended nearbyint(numeric::Extended x) {
  return numeric::Extended::exact(std::nearbyint(x.wide()));
}
inline numeric::Extended fmax(numeric::Extended a, numeric::Extended b) {
  return numeric::Extended::exact(std::fmax(a.wide(), b.wide()));
}
inline numeric::Extended fmin(numeric::Extended a, numeric::Extended b) {
  return numeric::Extended::exact(std::fmin(a.wide(), b.wide()));
}
inline bool isfinite(numeric::Extended x) {
  return std::isfinite(x.wide());
}
inline bool isnan(numeric::Extended x) {
  return std::isnan(x.wide());
}
inline bool signbit(numeric::Extended x) {
  return std::signbit(x.wide());
}
inline numeric::Extended atan(numeric::Extended x) {
  return numeric::Extended(std::atan(x.wide()));
}
inline numeric::Extended sin(numeric::Extended x) {
  return numeric::Extended(std::sin(x.wide()));
}
inline numeric::Extended cos(numeric::Extended x) {
  return numeric::Extended(std::cos(x.wide()));
}
}  // namespace std

// The C names of the same functions.
inline numeric::Extended sqrtl(numeric::Extended x) {
  return std::sqrt(x);
}
inline numeric::Extended atanl(numeric::Extended x) {
  return std::atan(x);
}
inline numeric::Extended sinl(numeric::Extended x) {
  return std::sin(x);
}
inline numeric::Extended cosl(numeric::Extended x) {
  return std::cos(x);
}

#endif
