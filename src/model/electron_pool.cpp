// SPDX-License-Identifier: GPL-3.0-or-later
// Emission and flight of the photoelectrons.
#include "model/electron_pool.h"

#include <cmath>
#include <cstddef>

#include "numeric/extended.h"

namespace model {

namespace {

// Ticks between emissions at unit intensity.
constexpr numeric::Extended kEmissionTicks = 3000.0L;
// Speed that 1 eV gives, in m/us, and half the acceleration that 1 V over the
// gap gives, in m/us^2.
constexpr numeric::Extended kSpeedPerRootEv = 0.593L;
constexpr numeric::Extended kHalfAccelerationPerVolt = 0.879L;
// Width of the gap in metres, and the flight time of one step in us.
constexpr numeric::Extended kGap = 0.1L;
constexpr numeric::Extended kTimeStep = 0.01L;

}  // namespace

void freeAllSlots(ElectronPool& pool) {
  pool.x.fill(kFreeSlot);
}

void emitElectron(ElectronPool& pool, double& emissionCounter, const EmissionInputs& inputs,
                  DiscRows rows, RandomSource& random) {
  // 3000 / intensity has no value at 0, and no meaning below it.
  if (inputs.intensity <= 0)
    return;
  if (!(inputs.photonEnergy >= inputs.workFunction && inputs.lightOn))
    return;

  emissionCounter = static_cast<double>(static_cast<numeric::Extended>(emissionCounter) + 1.0L);
  const numeric::Extended ticks = numeric::rint(kEmissionTicks / inputs.intensity);
  if (!(ticks <= emissionCounter))
    return;

  emissionCounter = 0.0;
  for (std::int32_t slot = kElectronSlots; slot >= 1; --slot) {
    if (pool.x[slot] != kFreeSlot)
      continue;
    pool.x[slot] = kJustEmitted;
    pool.flightTime[slot] = 0.0;
    pool.row[slot] = rows.first + random.below(rows.count);
    pool.kineticEnergy[slot] = static_cast<double>(
        static_cast<numeric::Extended>(inputs.photonEnergy) - inputs.workFunction);
    return;
  }
}

ElectronMoves flyElectrons(ElectronPool& pool, double voltage) {
  ElectronMoves moves;
  for (std::int32_t slot = 1; slot <= kElectronSlots; ++slot) {
    if (pool.x[slot] == kFreeSlot)
      continue;
    ElectronMove& move = moves.moves[static_cast<std::size_t>(moves.count++)];
    move = {slot, pool.row[slot], pool.x[slot], pool.x[slot], false};

    const numeric::Extended t = pool.flightTime[slot];
    const numeric::Extended moved =
        kSpeedPerRootEv * numeric::sqrt(static_cast<numeric::Extended>(pool.kineticEnergy[slot])) *
            t +
        kHalfAccelerationPerVolt * voltage * (t * t);
    // A NaN, or an infinity from the formula or from storing a value beyond
    // the range of a double, is a fault of the move: the electron stays.
    const double stored = static_cast<double>(moved);
    if (std::isfinite(stored))
      pool.x[slot] = stored;
    move.to = pool.x[slot];

    const numeric::Extended x = pool.x[slot];
    if (x >= 0.0L && x < kGap) {
      pool.flightTime[slot] = static_cast<double>(t + kTimeStep);
    } else {
      pool.x[slot] = kFreeSlot;
      move.left = true;
    }
  }
  return moves;
}

}  // namespace model
