// SPDX-License-Identifier: GPL-3.0-or-later
// The seedable uniform generator: a Mersenne Twister and its two draws.
#include "model/random_source.h"

#include <chrono>

namespace model {

RandomSource::RandomSource(std::uint64_t seed) : engine_(seed) {}

void RandomSource::seed(std::uint64_t seed) {
  engine_.seed(seed);
}

double RandomSource::uniform() {
  // The top 53 bits of one 64-bit draw; 2^-53 as a hexadecimal literal.
  const std::uint64_t bits = engine_() >> 11;
  return static_cast<double>(bits) * 0x1p-53;
}

std::int32_t RandomSource::below(std::int32_t n) {
  if (n <= 0)
    return 0;
  const auto range = static_cast<std::uint64_t>(n);
  // 2^64 mod range: draws below it are rejected, which leaves a count of
  // accepted draws that is a multiple of range, each remainder equally often.
  const std::uint64_t rejected = (0 - range) % range;
  std::uint64_t draw = engine_();
  while (draw < rejected)
    draw = engine_();
  return static_cast<std::int32_t>(draw % range);
}

std::uint64_t clockSeed() {
  const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  return static_cast<std::uint64_t>(ticks);
}

}  // namespace model
