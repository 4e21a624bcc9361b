// SPDX-License-Identifier: GPL-3.0-or-later
// The named cathodes to practise on: metals with their tabulated work
// functions, which the work-function dialog offers besides a typed value
// and the random draw.
#pragma once

#include <array>

namespace model {

enum class Metal {
  kCaesium,
  kPotassium,
  kSodium,
  kCalcium,
  kZinc,
  kCopper,
  kPlatinum,
};

// A metal and its work function, in electron-volts.
struct MetalEntry {
  Metal metal;
  double workFunction;
};

// The metals in the order the dialog lists them, by rising work function:
// Michaelson's values as the CRC Handbook of Chemistry and Physics gives
// them (polycrystalline surfaces).
inline constexpr std::array<MetalEntry, 7> kMetals{{
    {Metal::kCaesium, 2.14},
    {Metal::kPotassium, 2.30},
    {Metal::kSodium, 2.75},
    {Metal::kCalcium, 2.87},
    {Metal::kZinc, 4.33},
    {Metal::kCopper, 4.65},
    {Metal::kPlatinum, 5.65},
}};

// The tabulated work function of `metal`, in electron-volts.
double workFunctionOf(Metal metal);

}  // namespace model
