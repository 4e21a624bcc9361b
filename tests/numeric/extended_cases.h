// SPDX-License-Identifier: GPL-3.0-or-later
// Operations whose x87 result the extended type must give, with x87's
// answers: half-way points reached only after a first rounding to binary128
// (the exact value lies a bit below 2^-113 above or below one), exact ties,
// cancellations, subnormal results and overflow. The native test checks the
// answers against x87 itself, the page's build checks its emulation against
// them under Node.js.
#pragma once

namespace extended_cases {

enum class Op { Add, Subtract, Multiply, Divide, Sqrt };

struct Case {
  const char* name;
  Op op;
  long double a;
  long double b;  // unused by Sqrt
  long double expected;
  // Rounding the exact binary128 result of the operation to 64 bits gives
  // another answer.
  bool roundsTwice;
};

// `op` on `a` and `b` in the type T, with `root` for the square root.
template <class T, class Root>
T applied(Op op, T a, T b, Root root) {
  switch (op) {
    case Op::Add:
      return a + b;
    case Op::Subtract:
      return a - b;
    case Op::Multiply:
      return a * b;
    case Op::Divide:
      return a / b;
    case Op::Sqrt:
      break;
  }
  return root(a);
}

inline constexpr long double kLargest = 0xffffffffffffffffp16320L;
inline constexpr long double kInfinity = __builtin_huge_vall();

inline constexpr Case kCases[] = {
    {"sum a bit above a half-way point", Op::Add, 1.0L, 0x8000000000000001p-127L,
     0x8000000000000001p-63L, true},
    {"sum a bit below a half-way point whose tie goes up", Op::Add, 0x8000000000000001p-63L,
     0xffffffffffffffffp-128L, 0x8000000000000001p-63L, true},
    {"difference a bit below a half-way point", Op::Subtract, 0x8000000000000002p-63L,
     0x8000000000000001p-127L, 0x8000000000000001p-63L, true},
    {"negative sum a bit beyond a half-way point", Op::Add, -1.0L, -0x8000000000000001p-127L,
     -0x8000000000000001p-63L, true},
    {"sum on a half-way point, tie to the even below", Op::Add, 1.0L, 0x1p-64L, 1.0L, false},
    {"sum on a half-way point, tie to the even above", Op::Add, 0x8000000000000001p-63L, 0x1p-64L,
     0x8000000000000002p-63L, false},
    {"addend far below the last bit", Op::Add, 1.0L, 0x1p-200L, 1.0L, false},
    {"subtrahend far below the last bit", Op::Subtract, 1.0L, 0x1p-200L, 1.0L, false},
    {"cancellation is exact", Op::Subtract, 0x8000000000000001p-63L, 1.0L, 0x1p-63L, false},
    {"x - x is +0", Op::Subtract, 3.0L, 3.0L, 0.0L, false},
    {"product a bit above a half-way point", Op::Multiply, 0x8000000000000001p-63L,
     0xc000000000000001p-63L, 0xc000000000000003p-63L, true},
    {"product a bit below a half-way point", Op::Multiply, 0x8000000000000002p-63L,
     0xffffffffffffffffp-63L, 0x8000000000000001p-62L, true},
    {"negative product a bit beyond a half-way point", Op::Multiply, -0x8000000000000001p-63L,
     0xc000000000000001p-63L, -0xc000000000000003p-63L, true},
    {"quotient a bit above a half-way point", Op::Divide, 1.0L, 0xffffffffffffffffp-63L,
     0x8000000000000001p-64L, true},
    {"negative quotient a bit beyond a half-way point", Op::Divide, -1.0L, 0xffffffffffffffffp-63L,
     -0x8000000000000001p-64L, true},
    {"quotient of a third", Op::Divide, 1.0L, 3.0L, 0xaaaaaaaaaaaaaaabp-65L, false},
    {"square root a bit below a half-way point", Op::Sqrt, 0xffffffffffffffffp-64L, 0.0L,
     0xffffffffffffffffp-64L, true},
    {"square root of two", Op::Sqrt, 2.0L, 0.0L, 0xb504f333f9de6484p-63L, false},
    {"exact square root", Op::Sqrt, 0x1p-2L, 0.0L, 0.5L, false},
    {"square root of a subnormal", Op::Sqrt, 0x1p-16400L, 0.0L, 0x1p-8200L, false},
    {"product in the subnormal range", Op::Multiply, 0x1p-16382L, 0x1p-10L, 0x1p-16392L, false},
    {"subnormal product on a half-way point of x87's grid", Op::Multiply,
     0x8000000000000001p-16445L, 0.5L, 0x1p-16383L, false},
    {"difference down to the smallest subnormal", Op::Subtract, 0x8000000000000001p-16445L,
     0x1p-16382L, 0x1p-16445L, false},
    {"product beyond the largest number", Op::Multiply, kLargest, 2.0L, kInfinity, false},
    {"sum rounded up beyond the largest number", Op::Add, kLargest, 0x1p16319L, kInfinity, false},
    {"sum rounded down to the largest number", Op::Add, kLargest, 0x1p16318L, kLargest, false},
};

}  // namespace extended_cases
