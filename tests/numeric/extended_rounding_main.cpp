// SPDX-License-Identifier: GPL-3.0-or-later
// The extended type's hard cases as a program of its own, for the page's
// build under Node.js, where the type is the emulation on binary128: prints
// each case that does not give x87's answer and exits with status 1 if any.
#include <cstdio>
#include <cstring>

#include "extended_cases.h"
#include "numeric/extended.h"

namespace {

numeric::Extended resultOf(const extended_cases::Case& c) {
  return extended_cases::applied<numeric::Extended>(
      c.op, c.a, c.b, [](numeric::Extended v) { return numeric::sqrt(v); });
}

// The value's bits as hexadecimal, high half first (printf's %La would show
// only a double's digits here).
void printBits(long double v) {
  unsigned long long halves[2];
  static_assert(sizeof halves == sizeof v);
  std::memcpy(halves, &v, sizeof v);
  std::printf("%016llx%016llx", halves[1], halves[0]);
}

}  // namespace

int main() {
  int failed = 0;
  int count = 0;
  for (const extended_cases::Case& c : extended_cases::kCases) {
    ++count;
    const long double got = static_cast<long double>(resultOf(c));
    if (std::memcmp(&got, &c.expected, sizeof got) != 0) {
      std::printf("extended rounding: %s: ", c.name);
      printBits(got);
      std::printf(" instead of ");
      printBits(c.expected);
      std::printf("\n");
      ++failed;
    }
  }
  std::printf("extended rounding: %d of %d cases as x87 rounds them\n", count - failed, count);
  return failed == 0 ? 0 : 1;
}
