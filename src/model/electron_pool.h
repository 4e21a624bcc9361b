// SPDX-License-Identifier: GPL-3.0-or-later
// The pool of photoelectrons in flight, with the emission and flight steps
// that each timer tick runs on it. Positions are in metres from the cathode;
// how they are drawn is the picture's business.
#pragma once

#include <array>
#include <cstdint>

#include "model/random_source.h"

namespace model {

// The number of electron slots; they are numbered 1 to kElectronSlots.
inline constexpr std::int32_t kElectronSlots = 250;
// `X` of a free slot, in metres; a slot is free exactly when its `X` equals it.
inline constexpr double kFreeSlot = -1.0;
// `X` of a slot emitted in the current tick that has not made its first
// flight step yet; drawn there, it lies far right of the picture.
inline constexpr double kJustEmitted = 170.0;

namespace detail {
// The `X` array of a pool whose slots are all free.
constexpr std::array<double, kElectronSlots + 1> allFree() {
  std::array<double, kElectronSlots + 1> x{};
  for (double& slot : x)
    slot = kFreeSlot;
  return x;
}
}  // namespace detail

// Four parallel arrays indexed by slot number 1..250; index 0 is unused, so
// that a slot's index is its number. A new pool has every slot free. The
// fields of a free slot other than `X` are stale and never read.
struct ElectronPool {
  // Distance flown from the cathode, in metres: kFreeSlot, kJustEmitted, or
  // otherwise 0 <= X < 0.1.
  std::array<double, kElectronSlots + 1> x = detail::allFree();
  // Top edge of the electron's disc, in picture pixel rows 150..219.
  std::array<std::int32_t, kElectronSlots + 1> row{};
  // Model time since emission, in microseconds.
  std::array<double, kElectronSlots + 1> flightTime{};
  // Kinetic energy at emission, in electron-volts.
  std::array<double, kElectronSlots + 1> kineticEnergy{};
};

// Marks every slot free.
void freeAllSlots(ElectronPool& pool);

// What the emission step reads from the bench on a tick.
struct EmissionInputs {
  double photonEnergy;     // in electron-volts
  double workFunction;     // in electron-volts
  std::int32_t intensity;  // light intensity, mW/m^2
  bool lightOn;            // the light switch on "включено"
};

// The rows that a new electron's disc may take: its top edge is `first` plus
// a uniform draw in 0..count-1. The picture decides them; the pool only keeps
// the row it was given.
struct DiscRows {
  std::int32_t first;
  std::int32_t count;
};

// One tick's emission. While the light is on, the photon energy reaches the
// work function and the intensity is above 0, `emissionCounter` (ticks) grows
// by 1; once it reaches round(3000 / intensity), half to even, it goes back to
// 0 and the free slot with the highest number, if any, takes a new electron
// at kJustEmitted with its row drawn from `random`. Otherwise nothing changes,
// the counter included.
void emitElectron(ElectronPool& pool, double& emissionCounter, const EmissionInputs& inputs,
                  DiscRows rows, RandomSource& random);

// What one flight step did to one electron: it was at `from` and is now at
// `to` (metres from the cathode, in its row), or it left the gap and its slot
// is free again.
struct ElectronMove {
  std::int32_t slot;
  std::int32_t row;
  double from;
  double to;
  bool left;  // reached the anode or fell back to the cathode

  friend bool operator==(const ElectronMove&, const ElectronMove&) = default;
};

// The moves of one flight step, one per busy slot in ascending slot order.
// Fixed storage: a tick allocates nothing, and only the first `count` moves
// are written.
struct ElectronMoves {
  std::array<ElectronMove, kElectronSlots> moves;
  std::int32_t count = 0;

  const ElectronMove* begin() const { return moves.data(); }
  const ElectronMove* end() const { return moves.data() + count; }
};

// One tick's flight at `voltage` (volts). Every busy slot, in ascending
// order, moves by the motion law and either advances its flight time by
// 0.01 us or, when it has left the gap (X < 0 or X >= 0.1 m), becomes free. A
// move whose result is not a finite double leaves `X` where it was. Returns
// what moved, in the order the slots were handled.
ElectronMoves flyElectrons(ElectronPool& pool, double voltage);

}  // namespace model
