// SPDX-License-Identifier: GPL-3.0-or-later
// The bench's tick: readings, emission and flight, in that order.
#include "model/bench.h"

#include <utility>

#include "model/work_function.h"
#include "picture/picture_geometry.h"

namespace model {

namespace {

// The rows that the electrons' discs take in the picture.
constexpr DiscRows kDiscRows{picture::kFirstDiscRow, picture::kDiscRows};

}  // namespace

// Unsigned arithmetic wraps, and each step can be undone, so different seeds give different
// results.
std::uint64_t electronSeedFor(std::uint64_t seed) {
  // One SplitMix64 step of a distinct increment.
  std::uint64_t z = seed + 0x9E3779B97F4A7C15ULL;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

Bench::Bench(std::uint64_t seed)
    : seed_(seed), workFunctions_(seed), electronRandom_(electronSeedFor(seed)) {
  freeAllSlots(electrons_);
  drawWorkFunction();
  // The draw has just marked the origin as drawn, so the start-up mark must come after it. The
  // draw counts as the first of the run.
  origin_ = WorkFunctionOrigin::kStart;
  readings_ = readingsFor(BenchSettings{});
}

double Bench::drawWorkFunction() {
  // While an outside source is set, the seed's stream does not advance. The last readings keep the
  // old work function until the next read.
  workFunction_ = draw_ ? draw_() : pickWorkFunction(workFunctions_);
  origin_ = WorkFunctionOrigin::kDrawn;
  metal_.reset();
  ++workFunctionsDrawn_;
  ++workFunctionChanges_;
  return workFunction_;
}

void Bench::setMetal(Metal metal) {
  setWorkFunction(workFunctionOf(metal), WorkFunctionOrigin::kNamed);
  // Set last, because setWorkFunction clears the metal.
  metal_ = metal;
}

// Leaves the origin and the count of draws alone. An empty function returns later draws to the
// seed's stream and keeps the current value.
void Bench::drawFrom(std::function<double()> draw) {
  draw_ = std::move(draw);
  if (draw_) {
    workFunction_ = draw_();
    metal_.reset();
    ++workFunctionChanges_;
  }
}

BenchReadings Bench::readingsFor(const BenchSettings& settings) const {
  return model::readingsFor(settings, workFunction_);
}

const BenchReadings& Bench::read(const BenchSettings& settings) {
  settings_ = settings;
  readings_ = readingsFor(settings);
  hasRead_ = true;
  return readings_;
}

const ElectronMoves& Bench::advance() {
  // Takes the photon energy and voltage from the last read but the work function as it is now;
  // before any read, the default settings apply.
  emitElectron(electrons_, emissionCounter_,
               {readings_.photonEnergy, workFunction_, settings_.intensity, settings_.lightOn},
               kDiscRows, electronRandom_);
  moves_ = flyElectrons(electrons_, readings_.voltage);
  return moves_;
}

BenchStep Bench::step(const BenchSettings& settings) {
  // Must come first, so that this tick's electrons are emitted and flown at the new settings.
  read(settings);
  return {readings_, advance()};
}

}  // namespace model
