// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the extended type's rounding: the table of hard cases against x87
// itself, and the emulation the page's build uses, run here on GCC's
// binary128, against the table and against x87 on random operands.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "extended_cases.h"
#include "numeric/extended.h"

namespace {

using extended_cases::Case;
using extended_cases::Op;
__extension__ typedef __float128 Binary128;
using Emulated = numeric::detail::Emulated<Binary128>;

static_assert(std::numeric_limits<long double>::digits == 64);

// x87's own answer, computed at run time.
long double onX87(Op op, long double a, long double b) {
  volatile long double x = a;
  volatile long double y = b;
  return extended_cases::applied<long double>(op, x, y, [](long double v) { return std::sqrt(v); });
}

long double emulated(Op op, long double a, long double b) {
  const Emulated r = extended_cases::applied<Emulated>(op, a, b, Emulated::squareRoot);
  return static_cast<long double>(r.wide());
}

// The operation done in binary128 and only then rounded to 64 bits, as the
// emulation did before it rounded once.
long double roundedTwice(Op op, long double a, long double b) {
  const Binary128 r = extended_cases::applied<Binary128>(
      op, a, b, [](Binary128 v) { return __builtin_sqrtf128(v); });
  return static_cast<long double>(Emulated(r).wide());
}

// The 80 bits of an x87 value, so that -0 and +0 differ.
std::string bitsOf(long double v) {
  unsigned char bytes[10];
  std::memcpy(bytes, &v, sizeof bytes);
  char text[24];
  std::snprintf(text, sizeof text, "%02x%02x_%02x%02x%02x%02x%02x%02x%02x%02x", bytes[9], bytes[8],
                bytes[7], bytes[6], bytes[5], bytes[4], bytes[3], bytes[2], bytes[1], bytes[0]);
  return text;
}

TEST(ExtendedRounding, X87GivesTheCasesAnswers) {
  for (const Case& c : extended_cases::kCases)
    EXPECT_EQ(bitsOf(onX87(c.op, c.a, c.b)), bitsOf(c.expected)) << c.name;
}

TEST(ExtendedRounding, TheEmulationGivesTheCasesAnswers) {
  for (const Case& c : extended_cases::kCases)
    EXPECT_EQ(bitsOf(emulated(c.op, c.a, c.b)), bitsOf(c.expected)) << c.name;
}

// The cases marked so really are ones that a result rounded twice gets
// wrong, and the others are not.
TEST(ExtendedRounding, TheMarkedCasesAreThoseThatRoundingTwiceGetsWrong) {
  for (const Case& c : extended_cases::kCases)
    EXPECT_EQ(bitsOf(roundedTwice(c.op, c.a, c.b)) != bitsOf(c.expected), c.roundsTwice) << c.name;
}

// A random x87 value with a full 64-bit significand (or, one time in four,
// few bits: an integer or a short fraction) and an exponent within `spread`
// of 0, of either sign.
long double randomValue(std::mt19937_64& rng, int spread) {
  std::uint64_t significand = rng() | (std::uint64_t{1} << 63);
  if (rng() % 4 == 0)
    significand &= ~std::uint64_t{0} << (rng() % 64);
  const int exponent = static_cast<int>(rng() % (2 * spread + 1)) - spread;
  const long double v = std::ldexp(static_cast<long double>(significand), exponent - 63);
  return rng() % 2 ? -v : v;
}

// Operands a little apart in size, so that sums keep bits beyond 113, and
// products, quotients and square roots of full significands, against x87.
TEST(ExtendedRounding, TheEmulationAgreesWithX87OnRandomOperands) {
  std::mt19937_64 rng(20261222);
  const Op ops[] = {Op::Add, Op::Subtract, Op::Multiply, Op::Divide, Op::Sqrt};
  int failures = 0;
  for (int n = 0; n < 400000 && failures < 10; ++n) {
    const Op op = ops[n % 5];
    const long double a = randomValue(rng, 8);
    long double b = randomValue(rng, 8);
    if (op == Op::Add || op == Op::Subtract)
      b = std::ldexp(b, -static_cast<int>(rng() % 140));
    const long double x = op == Op::Sqrt ? std::fabs(a) : a;
    const std::string expected = bitsOf(onX87(op, x, b));
    const std::string got = bitsOf(emulated(op, x, b));
    if (got != expected) {
      ++failures;
      ADD_FAILURE() << "op " << static_cast<int>(op) << " of " << bitsOf(x) << " and " << bitsOf(b)
                    << ": " << got << " instead of " << expected;
    }
  }
}

}  // namespace
