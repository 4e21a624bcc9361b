// SPDX-License-Identifier: GPL-3.0-or-later
// A work function drawn from outside the run's seed, by any random source
// of 32-bit words (libsodium's on the desktop, the browser's
// crypto.getRandomValues on the page): a uniform draw among kDrawCount
// equally likely ones, mapped onto the same table with the same chances as
// model::workFunctionForDraw (plain C++, no random source of its own).
#pragma once

#include <cstdint>
#include <functional>

namespace teacher {

// The number of equally likely draws: the bands of 0.059 are 59 draws each,
// the last band (0.944 to 1) 56.
inline constexpr std::uint32_t kDrawCount = 1000;
inline constexpr std::uint32_t kDrawsPerBand = 59;

// The table's work function for the draw `k` in [0, kDrawCount); a larger k
// falls in the last band.
double workFunctionForDrawIndex(std::uint32_t k);

// A uniform integer in [0, bound) from uniform 32-bit words, by rejection
// as libsodium's randombytes_uniform draws one: the words below 2^32 mod
// bound are drawn again, so that every value has the same chance.
std::uint32_t uniformBelow(std::uint32_t bound, const std::function<std::uint32_t()>& word);

}  // namespace teacher
