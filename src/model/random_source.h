// SPDX-License-Identifier: GPL-3.0-or-later
// The seedable uniform generator that the work-function draw and the electron
// emission take their random numbers from.
#pragma once

#include <cstdint>
#include <random>

namespace model {

// A 64-bit Mersenne Twister behind two draws: a real in [0, 1) and an integer
// in 0..n-1. The same seed always gives the same sequence, so tests can replay
// a run; the program seeds it once from `clockSeed()`.
class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed);

  // Restarts the sequence from `seed`.
  void seed(std::uint64_t seed);

  // A real uniform in [0, 1), never 1: 53 random bits scaled by 2^-53, so
  // every value is a multiple of 2^-53 and exact as a double.
  double uniform();

  // An integer uniform in 0..n-1 without modulo bias (draws that would bias
  // the remainder are rejected and drawn again). Gives 0 when n is 0 or less.
  std::int32_t below(std::int32_t n);

 private:
  std::mt19937_64 engine_;
};

// A seed read from the clock, different from run to run.
std::uint64_t clockSeed();

}  // namespace model
