// SPDX-License-Identifier: GPL-3.0-or-later
// The bench's settings as a test writes them: intensity (mW/m²), frequency
// (THz), slider position, and the light on unless said otherwise.
#pragma once

#include <cstdint>

#include "model/bench_readings.h"

namespace test_support {

inline model::BenchSettings settingsOf(std::int32_t intensity, std::int32_t frequency,
                                       std::int32_t position, bool lightOn = true) {
  return model::BenchSettings{intensity, frequency, position, lightOn};
}

}  // namespace test_support
