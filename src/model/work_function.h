// SPDX-License-Identifier: GPL-3.0-or-later
// The cathode's work function drawn at random from its fixed table.
#pragma once

#include <array>

#include "model/bench_ranges.h"
#include "model/random_source.h"

namespace model {

// The seventeen work functions, in electron-volts, in the order of their
// bands of the uniform draw.
inline constexpr std::array<double, 17> kWorkFunctionTable = {1.89, 2.15, 2.27, 2.29, 2.39, 3.74,
                                                              3.92, 4.25, 4.27, 4.28, 4.36, 4.47,
                                                              4.5,  4.58, 4.62, 4.84, 5.29};
static_assert(kWorkFunctionTable.front() == kLowestTableWorkFunction &&
              kWorkFunctionTable.back() == kHighestTableWorkFunction);

// The work function, in electron-volts, of the band that holds `r`. The bands
// are [0, 0.059), [0.059, 0.118), ... [0.885, 0.944), and [0.944, 1] for the
// last; each bound is the extended-precision value nearest to its decimal, and
// `r` is compared in extended precision. A value below 0 falls in the first
// band, anything from 0.944 up (and NaN) in the last.
double workFunctionForDraw(double r);

// Draws one uniform number from `random` and maps it through the table.
double pickWorkFunction(RandomSource& random);

}  // namespace model
