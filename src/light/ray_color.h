// SPDX-License-Identifier: GPL-3.0-or-later
// The colour of the light rays for a given light frequency.
#pragma once

#include <cstdint>

#include "picture/canvas.h"

namespace light {

// The ray colour for a frequency in THz. The bands have inclusive integer
// bounds; below 300 THz and above 1500 THz the rays are black.
picture::Rgb rayColor(std::int32_t frequencyTHz);

}  // namespace light
