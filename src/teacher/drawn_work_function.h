// SPDX-License-Identifier: GPL-3.0-or-later
// The hidden work function drawn from the system's random source instead of
// the run's seed, so that neither the seed nor the program's source tells
// it: the same table and the same bands as model::workFunctionForDraw.
#pragma once

#include <cstdint>

namespace teacher {

// The number of equally likely draws: the bands of 0.059 are 59 draws each,
// the last band (0.944 to 1) 56.
inline constexpr std::uint32_t kDrawCount = 1000;
inline constexpr std::uint32_t kDrawsPerBand = 59;

// The table's work function for the draw `k` in [0, kDrawCount); a larger k
// falls in the last band.
double workFunctionForDrawIndex(std::uint32_t k);

// One work function from randombytes_uniform(kDrawCount).
double drawHiddenWorkFunction();

}  // namespace teacher
