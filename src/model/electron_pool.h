// The pool of photoelectrons in flight, with the emission and flight steps
// that each timer tick runs on it.
#pragma once

#include <array>
#include <cstdint>

#include "model/random_source.h"
#include "picture/canvas.h"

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
  std::array<double, kElectronSlots + 1> X = detail::allFree();
  // Top edge of the electron's disc, in picture pixel rows 150..219.
  std::array<std::int32_t, kElectronSlots + 1> Row{};
  // Model time since emission, in microseconds.
  std::array<double, kElectronSlots + 1> FlightTime{};
  // Kinetic energy at emission, in electron-volts.
  std::array<double, kElectronSlots + 1> KineticEnergy{};
};

// Marks every slot free.
void freeAllSlots(ElectronPool& pool);

// What the emission step reads from the bench on a tick.
struct EmissionInputs {
  double photonEnergy;       // in electron-volts
  double workFunction;       // in electron-volts
  std::int32_t intensity;    // light intensity, mW/m^2
  std::int32_t lightSwitch;  // the switch's item index, 0 = on
};

// One tick's emission. While the light is on, the photon energy reaches the
// work function and the intensity is above 0, `emissionCounter` (ticks) grows
// by 1; once it reaches round(3000 / intensity), half to even, it goes back to
// 0 and the free slot with the highest number, if any, takes a new electron
// at kJustEmitted with the row drawn from `random`. Otherwise nothing changes,
// the counter included.
void emitElectron(ElectronPool& pool, double& emissionCounter, const EmissionInputs& inputs,
                  RandomSource& random);

// One tick's flight at `voltage` (volts). For each busy slot in ascending
// order: erases its disc in white, moves it by the motion law, and either
// draws it in red at the new place and advances its flight time by 0.01 us, or
// frees the slot when it has left the gap (X < 0 or X >= 0.1 m). A move whose
// result is not a finite double leaves `X` where it was. Sets only the pen and
// brush colours of `canvas`.
void flyElectrons(ElectronPool& pool, double voltage, picture::Canvas& canvas);

}  // namespace model
