// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing and erasing the light rays in the apparatus picture.
#pragma once

#include <array>
#include <cstdint>
#include <numbers>
#include <span>

#include "light/ray_geometry.h"
#include "numeric/extended.h"
#include "picture/canvas.h"

namespace light {

// Where a ray starts, in picture pixels.
using RayOrigin = PicturePoint;

// The start points of rays 1, 2 and 3, in that order.
using RayOrigins = std::array<RayOrigin, 3>;

// The direction of every ray, 3π/4 radians: 45° down and to the left.
inline constexpr double RayDirection =
    static_cast<double>(3.0L * numeric::Extended(std::numbers::pi_v<long double>) / 4.0L);

// Draws one ray from (x, y): a wave of one and a half periods, 5 px in
// amplitude, then an arrowhead. Leaves the pen solid, 3 px wide, in `color`.
void drawRay(picture::Canvas& canvas, int x, int y, picture::Rgb color, double direction);

// The rays (numbered 1 to 3, in drawing order) that an intensity in mW/m²
// calls for: 50..150 ray 2; 151..250 rays 1, 2; 251..500 rays 1, 2, 3;
// any other value none.
std::span<const int> raysForIntensity(std::int32_t intensity);

// Erases rays 1, 2 and 3, in that order, by drawing them in `background`.
void eraseRays(picture::Canvas& canvas, const RayOrigins& origins, picture::Rgb background);

// Erases all three rays, then draws in `color` those that the intensity
// (mW/m²) calls for.
void redrawRays(picture::Canvas& canvas, const RayOrigins& origins, picture::Rgb background,
                std::int32_t intensity, picture::Rgb color);

}  // namespace light
