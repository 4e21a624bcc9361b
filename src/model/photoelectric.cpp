// SPDX-License-Identifier: GPL-3.0-or-later
// The photoelectric law and its readings, evaluated in extended precision and
// stored as doubles.
#include "model/photoelectric.h"

#include <cmath>
#include <cstdlib>
#include <optional>

#include "model/bench_ranges.h"
#include "numeric/extended.h"

namespace model {

namespace {

constexpr numeric::Extended kElectronVoltsPerTHz = 0.00414L;
// The photon energy's decimal grid: 0.00414 eV per THz times a whole number
// of THz is a whole number of 10^-5 eV.
constexpr std::int64_t kGridPerEv = 100000;
// The photon energy up to which the grid is used, in electron-volts: far
// above the 8.9 MeV of the largest 32-bit frequency, and low enough that
// its hundred-thousandths fit in 64 bits.
constexpr numeric::Extended kGridLimit = 1.0e12L;
// The speed of light in nanometres times terahertz: 299 792 458 m/s.
constexpr numeric::Extended kLightSpeedNanometreTHz = 299792.458L;
// Saturation current per unit of intensity, in uA per mW/m^2.
constexpr numeric::Extended kSaturationPerIntensity = 0.03141592L;

// |trunc(value * scale - trunc(value) * scale)|: the first decimals of `value`
// cut off, not rounded.
std::int64_t truncatedFraction(double value, numeric::Extended scale) {
  const numeric::Extended x = value;
  return std::llabs(
      static_cast<std::int64_t>(numeric::trunc(x * scale - numeric::trunc(x) * scale)));
}

}  // namespace

double photonEnergyFor(std::int32_t frequencyTHz) {
  return static_cast<double>(static_cast<numeric::Extended>(frequencyTHz) * kElectronVoltsPerTHz);
}

std::optional<std::int64_t> wavelengthNanometres(std::int32_t frequencyTHz) {
  if (frequencyTHz <= 0)
    return std::nullopt;
  return static_cast<std::int64_t>(
      numeric::nearbyint(kLightSpeedNanometreTHz / static_cast<numeric::Extended>(frequencyTHz)));
}

double voltageFor(std::int32_t sliderPosition) {
  // kVoltageSpan volts over the kSliderCentre steps from the centre to
  // either end.
  return static_cast<double>((static_cast<numeric::Extended>(sliderPosition) - kSliderCentre) *
                             kVoltageSpan / kSliderCentre);
}

double photocurrentFor(double voltage, double photonEnergy, double workFunction,
                       std::int32_t intensity, bool lightOn) {
  const numeric::Extended v = voltage;
  const numeric::Extended e = photonEnergy;
  const numeric::Extended w = workFunction;
  const numeric::Extended i = intensity;
  const double cutoffVoltage = static_cast<double>(w - e);
  const double saturationVoltage = static_cast<double>(w / 2.0L);

  // At or below the cut-off voltage no current flows.
  double photocurrent = 0.0;
  if (cutoffVoltage < voltage && voltage < saturationVoltage) {
    const numeric::Extended c = cutoffVoltage;
    const numeric::Extended s = saturationVoltage;
    photocurrent = static_cast<double>(i * kSaturationPerIntensity * ((v - c) / (s - c)));
  }
  if (voltage >= saturationVoltage) {
    photocurrent = static_cast<double>(i * kSaturationPerIntensity);
  }
  if (photonEnergy < workFunction || !lightOn)
    photocurrent = 0.0;
  // No light, no electron and no current: an intensity typed at or below zero
  // would otherwise give a negative current while nothing flies.
  if (intensity <= 0)
    photocurrent = 0.0;
  return photocurrent;
}

double saturationCurrentFor(std::int32_t intensity) {
  return static_cast<double>(static_cast<numeric::Extended>(intensity) * kSaturationPerIntensity);
}

namespace {

// The signed value of a reading from its sign, integer part and shown
// fraction digits.
std::int64_t signedUnits(bool negative, std::int64_t whole, std::int64_t fraction,
                         std::int64_t scale) {
  const std::int64_t units = whole * scale + fraction;
  return negative ? -units : units;
}

// Beyond this magnitude a value is no reading the bench can show, and its
// units would not fit in 64 bits: they saturate instead (NaN gives 0), so
// a journal file holding any number reads without undefined behaviour.
constexpr numeric::Extended kLargestShown = 1.0e15L;

std::optional<std::int64_t> saturated(double value, std::int64_t scale) {
  const numeric::Extended v = value;
  if (numeric::fabs(v) < kLargestShown) {
    return std::nullopt;
  }
  const auto limit = static_cast<std::int64_t>(kLargestShown) * scale;
  if (numeric::isnan(v)) {
    return 0;
  }
  return v < 0.0L ? -limit : limit;
}

std::int64_t wholePart(double value) {
  return static_cast<std::int64_t>(
      numeric::trunc(numeric::fabs(static_cast<numeric::Extended>(value))));
}

}  // namespace

std::int64_t photonEnergyThousandths(double photonEnergy) {
  if (const auto limit = saturated(photonEnergy, 1000)) {
    return *limit;
  }
  // The law's product 0.00414 * f is a whole number of hundred-thousandths
  // of an electron-volt, and the stored double lies within far less than half
  // of one of them (it may lie just below: 300 THz is stored as
  // 1.2419999...). Rounding to that grid recovers the decimal product, whose
  // thousandths are then cut off as the box shows them.
  const numeric::Extended x = photonEnergy;
  if (numeric::fabs(x) < kGridLimit) {
    const auto hundredThousandths = static_cast<std::int64_t>(numeric::nearbyint(x * kGridPerEv));
    return hundredThousandths / (kGridPerEv / 1000);  // truncated toward zero
  }
  // Far beyond the energy of any frequency a field can hold: cut from the
  // double as it stands.
  return signedUnits(photonEnergy < 0.0, wholePart(photonEnergy),
                     truncatedFraction(photonEnergy, 1000.0L), 1000);
}

std::int64_t voltmeterHundredths(double voltage) {
  if (const auto limit = saturated(voltage, 100)) {
    return *limit;
  }
  const numeric::Extended v = voltage;
  const std::int64_t hundredths =
      std::llabs(static_cast<std::int64_t>(numeric::rint(v * 100.0L - numeric::trunc(v) * 100.0L)));
  return signedUnits(voltage < 0.0, wholePart(voltage), hundredths, 100);
}

std::int64_t microammeterThousandths(double photocurrent) {
  if (const auto limit = saturated(photocurrent, 1000)) {
    return *limit;
  }
  return signedUnits(photocurrent < 0.0, wholePart(photocurrent),
                     truncatedFraction(photocurrent, 1000.0L), 1000);
}

}  // namespace model
