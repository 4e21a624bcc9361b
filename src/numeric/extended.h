// SPDX-License-Identifier: GPL-3.0-or-later
// The extended precision that the bench's arithmetic is evaluated in: a
// binary floating-point type with a 64-bit significand and a 15-bit exponent,
// rounded to nearest with ties to even.
//
// On x86 that is `long double` itself (x87), and `Extended` is only its name.
// Where `long double` is IEEE binary128 (WebAssembly), `Extended` holds a
// `long double` whose significand never has more than 64 bits. Each of +, -,
// *, / and sqrt is computed exactly in integers from the two 64-bit
// significands and rounded once, so the page's core stores the desktop's
// numbers bit for bit; rounding the binary128 result instead would round
// twice and miss x87's result whenever the first rounding lands on a half-way
// point of the second.
//
// The functions below (numeric::sqrt, numeric::fabs, ...) are the ones the
// core calls on extended values, on both kinds of machine; call them
// qualified, as `numeric::sqrt(x)`, since on x86 argument-dependent lookup
// finds nothing for `long double`.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace numeric {

namespace detail {

__extension__ typedef unsigned __int128 Uint128;

// x87's extended format carried in an IEEE binary128 value of type `Wide`
// (`long double` on WebAssembly; the tests also run it natively on
// `__float128`). The two formats have the same exponent range, so only the
// significand is rounded: to 64 bits, or for a subnormal to x87's grid of
// 2^-16445, which is binary128's with its low 49 bits gone. Results in the
// normal range and overflow to infinity round exactly as x87 does; sums and
// differences are exact in the subnormal range too. Products, quotients and
// square roots whose exact value lies below 2^-16382 are rounded on x87's
// subnormal grid from an exact integer result as well, but x87 itself would
// raise underflow there: the bench's values stay within 1e-40 and 1e40.
template <class Wide>
class Emulated {
 public:
  constexpr Emulated() = default;
  constexpr Emulated(Wide value) : v_(rounded(value)) {}
  template <class T>
  requires std::is_arithmetic_v<T>
  constexpr Emulated(T value) : v_(rounded(static_cast<Wide>(value))) {}

  template <class T>
  requires std::is_arithmetic_v<T>
  constexpr explicit operator T() const { return static_cast<T>(v_); }

  // The value as the wider type; exact.
  constexpr Wide wide() const { return v_; }
  // A value that already has a 64-bit significand (or is exact).
  static constexpr Emulated exact(Wide v) {
    Emulated e;
    e.v_ = v;
    return e;
  }

  friend constexpr Emulated operator+(Emulated a, Emulated b) { return exact(sum(a.v_, b.v_)); }
  friend constexpr Emulated operator-(Emulated a, Emulated b) { return exact(sum(a.v_, -b.v_)); }
  friend constexpr Emulated operator*(Emulated a, Emulated b) { return exact(product(a.v_, b.v_)); }
  friend constexpr Emulated operator/(Emulated a, Emulated b) {
    return exact(quotient(a.v_, b.v_));
  }
  friend constexpr Emulated operator-(Emulated a) { return exact(-a.v_); }
  friend constexpr Emulated operator+(Emulated a) { return a; }
  constexpr Emulated& operator+=(Emulated b) { return *this = *this + b; }
  constexpr Emulated& operator-=(Emulated b) { return *this = *this - b; }
  constexpr Emulated& operator*=(Emulated b) { return *this = *this * b; }
  constexpr Emulated& operator/=(Emulated b) { return *this = *this / b; }

  friend constexpr bool operator==(Emulated a, Emulated b) { return a.v_ == b.v_; }
  friend constexpr bool operator<(Emulated a, Emulated b) { return a.v_ < b.v_; }
  friend constexpr bool operator>(Emulated a, Emulated b) { return a.v_ > b.v_; }
  friend constexpr bool operator<=(Emulated a, Emulated b) { return a.v_ <= b.v_; }
  friend constexpr bool operator>=(Emulated a, Emulated b) { return a.v_ >= b.v_; }

  // The square root, rounded once like the operators.
  static Emulated squareRoot(Emulated x) { return exact(root(x.v_)); }

 private:
  static constexpr int kBias = 16383;
  static constexpr int kMinExponent = -16382;           // of the smallest normal number
  static constexpr int kLowestBit = kMinExponent - 63;  // x87's smallest subnormal
  static constexpr int kFractionBits = 112;             // binary128's
  static constexpr int kDropped = 113 - 64;
  static constexpr Uint128 kFractionMask = (Uint128{1} << kFractionBits) - 1;

  // `v` rounded to a 64-bit significand, half to even. binary128 keeps 112
  // fraction bits after the leading one; the low 49 of them go. A carry out
  // of the fraction steps the exponent up, as the rounding should, and out
  // of the largest finite number gives infinity.
  static constexpr Wide rounded(Wide v) {
    Uint128 bits = __builtin_bit_cast(Uint128, v);
    const Uint128 exponent = (bits >> kFractionBits) & 0x7fff;
    if (exponent == 0x7fff)
      return v;  // infinity or NaN
    constexpr Uint128 kMask = (Uint128{1} << kDropped) - 1;
    constexpr Uint128 kHalf = Uint128{1} << (kDropped - 1);
    const Uint128 low = bits & kMask;
    bits &= ~kMask;
    if (low > kHalf || (low == kHalf && ((bits >> kDropped) & 1) != 0))
      bits += Uint128{1} << kDropped;
    return __builtin_bit_cast(Wide, bits);
  }

  // A finite non-zero value as ±significand · 2^exponent, the significand's
  // top bit set.
  struct Parts {
    bool negative = false;
    std::uint64_t significand = 0;
    int exponent = 0;
  };

  static constexpr bool isZeroOrSpecial(Wide v) {
    const Uint128 bits = __builtin_bit_cast(Uint128, v);
    return ((bits >> kFractionBits) & 0x7fff) == 0x7fff || (bits << 1) == 0;
  }

  static constexpr int bitLength(Uint128 n) {
    const auto high = static_cast<std::uint64_t>(n >> 64);
    if (high != 0)
      return 128 - __builtin_clzll(high);
    const auto low = static_cast<std::uint64_t>(n);
    return low == 0 ? 0 : 64 - __builtin_clzll(low);
  }

  // Holds only for a value on x87's grid, as every value of the class is.
  static constexpr Parts partsOf(Wide v) {
    const Uint128 bits = __builtin_bit_cast(Uint128, v);
    const int biased = static_cast<int>((bits >> kFractionBits) & 0x7fff);
    Uint128 significand = bits & kFractionMask;
    int exponent = (biased == 0 ? 1 : biased) - kBias - kFractionBits;
    if (biased != 0)
      significand |= Uint128{1} << kFractionBits;
    significand >>= kDropped;
    exponent += kDropped;
    const int shift = 64 - bitLength(significand);
    return {(bits >> 127) != 0, static_cast<std::uint64_t>(significand << shift), exponent - shift};
  }

  // ±(n + s) · 2^exponent rounded once, where s is 0 without `sticky` and
  // lies strictly between 0 and 1 with it (the bits below n that were not
  // kept). With `sticky`, n must have bits below the rounded result's last.
  static constexpr Wide roundedFrom(bool negative, Uint128 n, bool sticky, int exponent) {
    const Uint128 sign = Uint128{negative} << 127;
    if (n == 0)
      return __builtin_bit_cast(Wide, sign);
    const int top = exponent + bitLength(n) - 1;
    int lowest = top - 63 > kLowestBit ? top - 63 : kLowestBit;
    const int drop = lowest - exponent;
    Uint128 kept = 0;
    if (drop <= 0) {
      kept = n << -drop;
    } else if (drop < 128) {
      kept = n >> drop;
      const Uint128 rest = n & ((Uint128{1} << drop) - 1);
      const Uint128 half = Uint128{1} << (drop - 1);
      if (rest > half || (rest == half && (sticky || (kept & 1) != 0)))
        ++kept;
    } else if (drop == 128 && (n > (Uint128{1} << 127) || (n == (Uint128{1} << 127) && sticky))) {
      kept = 1;
    }
    if (kept == (Uint128{1} << 64)) {
      kept >>= 1;
      ++lowest;
    }
    if (kept == 0)
      return __builtin_bit_cast(Wide, sign);
    const int leading = bitLength(kept) - 1;
    const int resultExponent = lowest + leading;
    if (resultExponent > kBias)
      return __builtin_bit_cast(Wide, sign | (Uint128{0x7fff} << kFractionBits));
    if (resultExponent >= kMinExponent) {
      const Uint128 fraction = (kept << (kFractionBits - leading)) & kFractionMask;
      return __builtin_bit_cast(
          Wide, sign | (Uint128(resultExponent + kBias) << kFractionBits) | fraction);
    }
    return __builtin_bit_cast(Wide, sign | (kept << (lowest - (kMinExponent - kFractionBits))));
  }

  static constexpr Wide sum(Wide a, Wide b) {
    if (isZeroOrSpecial(a) || isZeroOrSpecial(b))
      return rounded(a + b);  // exact: one of them is zero, infinite or NaN
    Parts x = partsOf(a);
    Parts y = partsOf(b);
    if (x.exponent < y.exponent) {
      const Parts t = x;
      x = y;
      y = t;
    }
    // Both aligned below 2^127, so that their sum fits; bits of the smaller
    // shifted out beyond that only make the sticky bit.
    const int apart = x.exponent - y.exponent;
    const Uint128 larger = Uint128{x.significand} << 63;
    Uint128 smaller = 0;
    bool sticky = false;
    if (apart <= 63) {
      smaller = Uint128{y.significand} << (63 - apart);
    } else if (apart - 63 < 64) {
      smaller = Uint128{y.significand} >> (apart - 63);
      sticky = (y.significand & ((std::uint64_t{1} << (apart - 63)) - 1)) != 0;
    } else {
      sticky = true;
    }
    const int exponent = x.exponent - 63;
    if (x.negative == y.negative)
      return roundedFrom(x.negative, larger + smaller, sticky, exponent);
    if (larger == smaller && !sticky)
      return Wide(0);  // x - x is +0 when rounding to nearest
    if (larger > smaller)
      return roundedFrom(x.negative, larger - smaller - (sticky ? 1 : 0), sticky, exponent);
    return roundedFrom(y.negative, smaller - larger, false, exponent);
  }

  static constexpr Wide product(Wide a, Wide b) {
    if (isZeroOrSpecial(a) || isZeroOrSpecial(b))
      return rounded(a * b);
    const Parts x = partsOf(a);
    const Parts y = partsOf(b);
    return roundedFrom(x.negative != y.negative, Uint128{x.significand} * y.significand, false,
                       x.exponent + y.exponent);
  }

  static constexpr Wide quotient(Wide a, Wide b) {
    if (isZeroOrSpecial(a) || isZeroOrSpecial(b))
      return rounded(a / b);
    const Parts x = partsOf(a);
    const Parts y = partsOf(b);
    // 65 bits of the quotient and the remainder for the sticky bit.
    const Uint128 dividend = Uint128{x.significand} << 64;
    Uint128 q = dividend / y.significand;
    Uint128 r = dividend % y.significand;
    int exponent = x.exponent - y.exponent - 64;
    if (q < (Uint128{1} << 64)) {
      const bool bit = 2 * r >= y.significand;
      q = 2 * q + (bit ? 1 : 0);
      r = 2 * r - (bit ? y.significand : 0);
      --exponent;
    }
    return roundedFrom(x.negative != y.negative, q, r != 0, exponent);
  }

  static Wide root(Wide a) {
    if (isZeroOrSpecial(a) || a < Wide(0)) {
      if (a < Wide(0))
        return static_cast<Wide>(std::numeric_limits<double>::quiet_NaN());
      return a;  // ±0, +infinity or NaN
    }
    const Parts x = partsOf(a);
    // n = significand · 2^shift in [2^126, 2^128) with an even exponent left.
    const int shift = (x.exponent - 64) % 2 == 0 ? 64 : 63;
    const Uint128 n = Uint128{x.significand} << shift;
    // The integer square root: a double's estimate, one Newton step, then
    // the last unit set exactly.
    constexpr std::uint64_t kLargest = ~std::uint64_t{0};
    const double estimate = std::sqrt(static_cast<double>(n));
    std::uint64_t s =
        estimate >= 18446744073709551615.0 ? kLargest : static_cast<std::uint64_t>(estimate);
    const Uint128 newton = (Uint128{s} + n / s) / 2;
    s = newton > kLargest ? kLargest : static_cast<std::uint64_t>(newton);
    while (Uint128{s} * s > n)
      --s;
    while (s < kLargest && Uint128{s + 1} * (s + 1) <= n)
      ++s;
    // sqrt(n) = s + f, 0 <= f < 1, and f is never 1/2: f >= 1/2 exactly
    // when n - s^2 > s.
    const Uint128 rest = n - Uint128{s} * s;
    const bool half = rest > s;
    return roundedFrom(false, 2 * Uint128{s} + (half ? 1 : 0), rest != 0,
                       (x.exponent - shift) / 2 - 1);
  }

  Wide v_ = Wide(0);
};

}  // namespace detail

#if defined(__x86_64__) || defined(__i386__)

static_assert(std::numeric_limits<long double>::digits == 64,
              "Extended is x87's long double, with its 64-bit significand");

using Extended = long double;

inline Extended sqrt(Extended x) {
  return std::sqrt(x);
}
inline Extended fabs(Extended x) {
  return std::fabs(x);
}
inline Extended trunc(Extended x) {
  return std::trunc(x);
}
inline Extended floor(Extended x) {
  return std::floor(x);
}
inline Extended ceil(Extended x) {
  return std::ceil(x);
}
inline Extended rint(Extended x) {
  return std::rint(x);
}
inline Extended nearbyint(Extended x) {
  return std::nearbyint(x);
}
inline Extended fmax(Extended a, Extended b) {
  return std::fmax(a, b);
}
inline Extended fmin(Extended a, Extended b) {
  return std::fmin(a, b);
}
inline bool isfinite(Extended x) {
  return std::isfinite(x);
}
inline bool isnan(Extended x) {
  return std::isnan(x);
}
inline bool signbit(Extended x) {
  return std::signbit(x);
}
inline Extended atan(Extended x) {
  return std::atan(x);
}
inline Extended sin(Extended x) {
  return std::sin(x);
}
inline Extended cos(Extended x) {
  return std::cos(x);
}

#else

static_assert(std::numeric_limits<long double>::digits == 113,
              "Extended emulates the x87 format on top of IEEE binary128");

using Extended = detail::Emulated<long double>;

// The square root is rounded once like the operators; the functions with
// integer or exact results pass through. The transcendental ones are the C
// library's on the wider type, rounded: they need not agree with the x87
// library's to the last bit, which the parity tables check on the bench's own
// arguments.
inline Extended sqrt(Extended x) {
  return Extended::squareRoot(x);
}
inline Extended fabs(Extended x) {
  return Extended::exact(std::fabs(x.wide()));
}
inline Extended trunc(Extended x) {
  return Extended::exact(std::trunc(x.wide()));
}
inline Extended floor(Extended x) {
  return Extended::exact(std::floor(x.wide()));
}
inline Extended ceil(Extended x) {
  return Extended::exact(std::ceil(x.wide()));
}
inline Extended rint(Extended x) {
  return Extended::exact(std::rint(x.wide()));
}
inline Extended nearbyint(Extended x) {
  return Extended::exact(std::nearbyint(x.wide()));
}
inline Extended fmax(Extended a, Extended b) {
  return Extended::exact(std::fmax(a.wide(), b.wide()));
}
inline Extended fmin(Extended a, Extended b) {
  return Extended::exact(std::fmin(a.wide(), b.wide()));
}
inline bool isfinite(Extended x) {
  return std::isfinite(x.wide());
}
inline bool isnan(Extended x) {
  return std::isnan(x.wide());
}
inline bool signbit(Extended x) {
  return std::signbit(x.wide());
}
inline Extended atan(Extended x) {
  return Extended(std::atan(x.wide()));
}
inline Extended sin(Extended x) {
  return Extended(std::sin(x.wide()));
}
inline Extended cos(Extended x) {
  return Extended(std::cos(x.wide()));
}

#endif

}  // namespace numeric
