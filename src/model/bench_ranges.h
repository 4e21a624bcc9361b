// SPDX-License-Identifier: GPL-3.0-or-later
// The ranges of the bench's fields and of the quantities they set: every
// number that the controls, the law and the tests share.
#pragma once

#include <cstdint>

namespace model {

// A field's range and its steps: the arrows and the Up and Down keys move the
// value by `step`, PageUp and PageDown by `pageStep`.
struct FieldRange {
  std::int32_t minimum;
  std::int32_t maximum;
  std::int32_t step = 1;
  std::int32_t pageStep = 10;
};

// Light intensity, in mW/m^2.
inline constexpr FieldRange kIntensityRange{50, 500};
// Light frequency, in THz.
inline constexpr FieldRange kFrequencyRange{300, 2000};
// Rheostat slider position, in slider steps.
inline constexpr FieldRange kSliderRange{0, 1040};

// The slider position of 0 V, and the voltage at either end of the rheostat:
// the anode is at -kVoltageSpan at position 0 and +kVoltageSpan at 1040, in
// volts.
inline constexpr std::int32_t kSliderCentre = 520;
inline constexpr std::int32_t kVoltageSpan = 5;

// The smallest and the largest value of the work-function table, in
// electron-volts.
inline constexpr double kLowestTableWorkFunction = 1.89;
inline constexpr double kHighestTableWorkFunction = 5.29;

}  // namespace model
