// SPDX-License-Identifier: GPL-3.0-or-later
// The bench's state and its tick, for the page: the hidden work function, the
// random stream, the electron pool and the readings of the last step, in the
// same order of calls as the desktop window's timer handler.
#pragma once

#include <cstdint>

#include "model/bench_readings.h"
#include "model/electron_pool.h"
#include "model/random_source.h"

namespace web {

// What one step gives: the readings shown and the electrons' moves.
struct BenchStep {
  const model::BenchReadings& readings;
  const model::ElectronMoves& moves;
};

class WebBench {
 public:
  // Draws the first work function from the seed.
  explicit WebBench(std::uint64_t seed);

  std::uint64_t seed() const { return seed_; }
  double workFunction() const { return workFunction_; }
  void setWorkFunction(double electronVolts) { workFunction_ = electronVolts; }
  // The next work function from the random stream, set and returned.
  double drawWorkFunction();

  // The readings for `settings`, with no change of state.
  model::BenchReadings readingsFor(const model::BenchSettings& settings) const;
  // Those of the last step.
  const model::BenchReadings& readings() const { return readings_; }
  // One tick: the readings, the emission and the flight.
  BenchStep step(const model::BenchSettings& settings);
  const model::ElectronPool& electrons() const { return pool_; }

 private:
  std::uint64_t seed_;
  model::RandomSource random_;
  double workFunction_;
  model::BenchReadings readings_;
  model::ElectronPool pool_;
  model::ElectronMoves moves_;
  double emissionCounter_ = 0.0;
};

}  // namespace web
