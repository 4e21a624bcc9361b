// SPDX-License-Identifier: GPL-3.0-or-later
// What the bench is set to and what its instruments read: the one function
// from the settings and the work function to the readings, which the tick,
// the journal and the screen reader all take their numbers from.
#pragma once

#include <cstdint>

namespace model {

// The bench's controls as their values read at one moment. A typed value is
// taken as it stands, before the field holds it to its range.
struct BenchSettings {
  std::int32_t intensity = 50;      // light intensity, mW/m^2
  std::int32_t frequency = 300;     // light frequency, THz
  std::int32_t sliderPosition = 0;  // rheostat slider position, 0..1040 in range
  bool lightOn = false;             // the light switch on "включено"

  friend bool operator==(const BenchSettings&, const BenchSettings&) = default;
};

// The readings of the bench, as numbers: the law's values and what the
// instruments show of them (src/texts writes the instruments' texts).
struct BenchReadings {
  double photonEnergy = 0.0;  // in electron-volts
  double voltage = 0.0;       // anode against cathode, in volts
  double photocurrent = 0.0;  // in microamperes
  // The readings as shown, in units of their last digit (see photoelectric.h).
  std::int64_t photonEnergyThousandths = 0;  // the photon-energy box
  std::int64_t voltageHundredths = 0;        // the voltmeter
  std::int64_t photocurrentThousandths = 0;  // the microammeter

  friend bool operator==(const BenchReadings&, const BenchReadings&) = default;
};

// The readings of the bench set to `settings` with the cathode's work
// function `workFunction` (eV), by the photoelectric law.
BenchReadings readingsFor(const BenchSettings& settings, double workFunction);

}  // namespace model
