// SPDX-License-Identifier: GPL-3.0-or-later
// The photoelectric law of the bench: photon energy, anode voltage and
// photocurrent, and the three readings as the instruments show them.
#pragma once

#include <cstdint>
#include <optional>

namespace model {

// The photon energy, in electron-volts, of light of `frequencyTHz` terahertz:
// 0.00414 eV per THz.
double photonEnergyFor(std::int32_t frequencyTHz);

// The light's wavelength in vacuum, in whole nanometres, at `frequencyTHz`
// terahertz: lambda = c / nu with c = 299 792 458 m/s, rounded to the
// nearest nanometre, half to even; 300 THz gives 999 nm, 2000 THz 150 nm.
// None for a frequency at or below zero (typed, before the field holds it to
// its range), which has no wavelength.
std::optional<std::int64_t> wavelengthNanometres(std::int32_t frequencyTHz);

// The anode's voltage against the cathode, in volts, at rheostat slider
// position `sliderPosition`: (position - 520) * 5 / 520, so 0 gives -5 V, 520
// gives 0 V and 1040 gives +5 V. Any 32-bit position is computed exactly as
// far as extended precision goes, with no integer overflow.
double voltageFor(std::int32_t sliderPosition);

// The photocurrent, in microamperes, that the microammeter shows. `voltage` in
// volts, `photonEnergy` and `workFunction` in electron-volts, `intensity` in
// mW/m^2, `lightOn` whether the light switch is on. The current rises
// linearly from 0 at the cut-off voltage (work function - photon energy) to
// saturation, intensity * 0.03141592 uA, at half the work function; it is 0
// with the light off, with a photon energy below the work function, or with
// an intensity at or below zero (typed, before the field holds it to its
// range), at which no electron leaves the cathode.
double photocurrentFor(double voltage, double photonEnergy, double workFunction,
                       std::int32_t intensity, bool lightOn);

// The saturation current, in microamperes, at `intensity` mW/m^2:
// intensity * 0.03141592 uA, the current of every voltage from half the work
// function up.
double saturationCurrentFor(std::int32_t intensity);

// The readings as the instruments show them, as signed integers in units of
// their last shown digit: the photon-energy box in thousandths of an
// electron-volt, cut from the decimal product 0.00414 * f that the double
// stands for (the double rounded to whole 10^-5 eV first, so 300 THz, stored
// just below 1.242, gives 1242), the voltmeter in hundredths of a volt
// (rounded half to even), the microammeter in thousandths of a microampere
// (truncated). 2.898 eV gives 2898, -0.5 V gives -50.
std::int64_t photonEnergyThousandths(double photonEnergy);
std::int64_t voltmeterHundredths(double voltage);
std::int64_t microammeterThousandths(double photocurrent);

}  // namespace model
