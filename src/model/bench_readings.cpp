// SPDX-License-Identifier: GPL-3.0-or-later
// The bench's readings from its settings, through the photoelectric law.
#include "model/bench_readings.h"

#include "model/photoelectric.h"

namespace model {

// Chains the law's functions: voltage and photon energy come first because the photocurrent is
// computed from both. The displayed integers are derived last, from the finished values, so their
// rounding does not feed back into the current.
BenchReadings readingsFor(const BenchSettings& settings, double workFunction) {
  BenchReadings r;
  r.photonEnergy = photonEnergyFor(settings.frequency);
  r.voltage = voltageFor(settings.sliderPosition);
  r.photocurrent = photocurrentFor(r.voltage, r.photonEnergy, workFunction, settings.intensity,
                                   settings.lightOn);
  r.photonEnergyThousandths = photonEnergyThousandths(r.photonEnergy);
  r.voltageHundredths = voltmeterHundredths(r.voltage);
  r.photocurrentThousandths = microammeterThousandths(r.photocurrent);
  return r;
}

}  // namespace model
