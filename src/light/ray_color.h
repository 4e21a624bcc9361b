// SPDX-License-Identifier: GPL-3.0-or-later
// The colour of the light rays for a given light frequency.
#pragma once

#include <cstdint>

#include "picture/canvas.h"

namespace light {

// The bands that lie outside the visible light, in THz, both bounds
// included: the red band reaches down into the infrared (300 THz is
// 999 nm), the grey band is the ultraviolet, and above it the rays are
// black.
inline constexpr std::int32_t kRedBandFrom = 300;
inline constexpr std::int32_t kRedBandTo = 400;
inline constexpr std::int32_t kGreyBandFrom = 774;
inline constexpr std::int32_t kGreyBandTo = 1500;

// The ray colour for a frequency in THz. The bands have inclusive integer
// bounds; below 300 THz and above 1500 THz the rays are black.
picture::Rgb rayColor(std::int32_t frequencyTHz);

}  // namespace light
