// SPDX-License-Identifier: GPL-3.0-or-later
// The bench as one object: its hidden work function, its random streams, the
// electrons in flight and the last readings, advanced one timer tick at a
// time. Every front end (the main window, the journal, the screen reader,
// the soak, the benchmarks, the tests) drives this one object, so the tick
// is written once.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "model/bench_readings.h"
#include "model/electron_pool.h"
#include "model/metals.h"
#include "model/random_source.h"
#include "model/work_function_origin.h"

namespace model {

// What one tick gave: the readings of the settings, and how the electrons
// moved. Both refer into the bench and hold until its next step.
struct BenchStep {
  const BenchReadings& readings;
  const ElectronMoves& moves;
};

// Two streams come from the one seed: the work functions' and the
// electrons'. The n-th work function of a run depends only on the seed and
// n, never on how many electrons flew before it, so a seed replays every
// series of a run. The work-function stream is the generator seeded with the
// seed itself, so the first draw is the one every earlier version made.
class Bench {
 public:
  // A bench whose every slot is free, with its first work function drawn.
  explicit Bench(std::uint64_t seed);

  std::uint64_t seed() const { return seed_; }

  // The cathode's work function, in electron-volts; hidden from the student.
  double workFunction() const { return workFunction_; }
  // Where the current work function came from: the start-up draw until the
  // dialog sets another.
  WorkFunctionOrigin workFunctionOrigin() const { return origin_; }
  // Sets a work function typed in the dialog or given from outside.
  void setWorkFunction(double electronVolts,
                       WorkFunctionOrigin origin = WorkFunctionOrigin::kTyped) {
    workFunction_ = electronVolts;
    origin_ = origin;
    metal_.reset();
    ++workFunctionChanges_;
  }
  // Makes the cathode `metal`, with its tabulated work function.
  void setMetal(Metal metal);
  // The named metal the cathode is, until another work function is set or
  // drawn; none for a drawn or typed one.
  std::optional<Metal> metal() const { return metal_; }
  // How often the work function was set or drawn since the bench was made,
  // so that what follows it (a curve seen on the meters) can tell a change.
  std::int64_t workFunctionChanges() const { return workFunctionChanges_; }
  // Draws the next work function of the run from its stream, sets it and
  // returns it.
  double drawWorkFunction();
  // How many work functions the run has drawn, the first included.
  std::int64_t workFunctionsDrawn() const { return workFunctionsDrawn_; }
  // From now on every work function drawn comes from `draw` (another random
  // source, one the seed does not tell) instead of the seed's stream, the
  // current one included, which is drawn anew at once without counting as a
  // further draw. The electrons' stream stays the seed's, so the seed still
  // replays them.
  void drawFrom(std::function<double()> draw);
  bool drawsFromOutside() const { return static_cast<bool>(draw_); }

  // The readings of `settings` with this bench's work function; changes
  // nothing.
  BenchReadings readingsFor(const BenchSettings& settings) const;
  // The readings last read, or those of the default settings before the
  // first read.
  const BenchReadings& readings() const { return readings_; }
  // Whether settings have been read yet (a step reads them).
  bool hasRead() const { return hasRead_; }

  // Reads `settings`: their readings become the last readings, which the
  // meters show, and the next advance emits at them. The electrons stay
  // where they are.
  const BenchReadings& read(const BenchSettings& settings);
  // One emission and one flight step of the electrons, at the settings and
  // the voltage last read.
  const ElectronMoves& advance();
  // One timer tick: read `settings`, then advance.
  BenchStep step(const BenchSettings& settings);

  const ElectronPool& electrons() const { return electrons_; }
  // Puts the electrons in flight as given, for a benchmark or a soak that
  // needs the pool in a known state; the next step flies them on from there.
  void setElectrons(const ElectronPool& electrons) { electrons_ = electrons; }
  // Ticks counted toward the next emission.
  double emissionCounter() const { return emissionCounter_; }

 private:
  std::uint64_t seed_;
  RandomSource workFunctions_;
  RandomSource electronRandom_;
  std::function<double()> draw_;
  std::int64_t workFunctionsDrawn_ = 0;
  double workFunction_ = 0.0;
  BenchSettings settings_{};
  WorkFunctionOrigin origin_ = WorkFunctionOrigin::kStart;
  std::optional<Metal> metal_;
  std::int64_t workFunctionChanges_ = 0;
  BenchReadings readings_{};
  bool hasRead_ = false;
  ElectronPool electrons_{};
  double emissionCounter_ = 0.0;
  ElectronMoves moves_{};
};

// The seed of the electrons' stream for a run's seed: the seed mixed by
// SplitMix64, so that the two streams share no state.
std::uint64_t electronSeedFor(std::uint64_t seed);

}  // namespace model
