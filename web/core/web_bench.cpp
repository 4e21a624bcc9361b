// SPDX-License-Identifier: GPL-3.0-or-later
#include "web_bench.h"

#include "model/work_function.h"
#include "picture/picture_geometry.h"

namespace web {

namespace {
constexpr model::DiscRows kDiscRows{picture::kFirstDiscRow, picture::kDiscRows};
}  // namespace

// random_ must stay declared before workFunction_: members are initialised in declaration order,
// and the first draw needs a seeded stream.
WebBench::WebBench(std::uint64_t seed)
    : seed_(seed), random_(seed), workFunction_(model::PickWorkFunction(random_)) {
  model::freeAllSlots(pool_);
}

double WebBench::drawWorkFunction() {
  workFunction_ = model::PickWorkFunction(random_);
  return workFunction_;
}

model::BenchReadings WebBench::readingsFor(const model::BenchSettings& settings) const {
  return model::ReadingsFor(settings, workFunction_);
}

BenchStep WebBench::step(const model::BenchSettings& settings) {
  // Readings come first, because emission takes their photon energy and flight their voltage.
  readings_ = readingsFor(settings);
  model::emitElectron(pool_, emissionCounter_,
                      {readings_.photonEnergy, workFunction_, settings.intensity, settings.lightOn},
                      kDiscRows, random_);
  moves_ = model::flyElectrons(pool_, readings_.voltage);
  // Both fields refer to members, so the next step overwrites what the caller holds; copy them to
  // keep them longer.
  return {readings_, moves_};
}

}  // namespace web
