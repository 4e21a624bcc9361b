// SPDX-License-Identifier: GPL-3.0-or-later
// The pen path of one ray, and the erase-then-draw of the ray set.
#include "light/ray_drawing.h"

#include <cmath>

#include "light/ray_geometry.h"
#include "numeric/extended.h"

namespace light {

namespace {

// Draws each light ray as a sampled sine wave with an arrowhead, passing every point through
// placeRayPoint to turn and scale it into pixels. Erasing repeats the same path in the background
// colour, so it needs the origins the rays were drawn with. A redraw erases all three rays first,
// which also clears those the new intensity no longer calls for.
constexpr numeric::Extended kPi = numeric::Extended(std::numbers::pi_v<long double>);
constexpr int kWavePoints = 150;
constexpr int kPenWidth = 3;  // in pixels

constexpr std::array<int, 1> kOneRay{2};
constexpr std::array<int, 2> kTwoRays{1, 2};
constexpr std::array<int, 3> kThreeRays{1, 2, 3};

void drawRayFrom(picture::Canvas& canvas, RayOrigin origin, picture::Rgb color) {
  drawRay(canvas, origin.x, origin.y, color, RayDirection);
}

}  // namespace

void drawRay(picture::Canvas& canvas, int x, int y, picture::Rgb color, double direction) {
  canvas.setPenColor(color);
  canvas.setPenWidth(kPenWidth);
  canvas.moveTo(x, y);

  auto moveTo = [&](double p, double q) {
    const PicturePoint point = placeRayPoint(x, y, p, q, direction);
    canvas.moveTo(point.x, point.y);
  };
  auto lineTo = [&](double p, double q) {
    const PicturePoint point = placeRayPoint(x, y, p, q, direction);
    canvas.lineTo(point.x, point.y);
  };

  // Starts at 1 because placeRayPoint divides q by p, and both are zero at i = 0. At i = 50, p is
  // π; the last step, 150, gives 3π, where the arrowhead begins.
  for (int i = 1; i <= kWavePoints; ++i) {
    const double p = static_cast<double>(i * 2.0L * kPi / 100.0L);
    const double q = static_cast<double>(numeric::sin(numeric::Extended(p)));
    lineTo(p, q);
  }

  const double waveEnd = static_cast<double>(3.0L * kPi);
  const double tip = static_cast<double>(3.4L * kPi);
  moveTo(waveEnd, 0.0);
  lineTo(tip, 0.0);
  lineTo(waveEnd, 1.0);
  // Back to the tip, since the first barb left the pen at its outer end.
  moveTo(tip, 0.0);
  lineTo(waveEnd, -1.0);
}

// The spans view constants with static storage, so they stay valid after the return.
std::span<const int> raysForIntensity(std::int32_t intensity) {
  if (intensity >= 50 && intensity <= 150)
    return kOneRay;
  if (intensity >= 151 && intensity <= 250)
    return kTwoRays;
  if (intensity >= 251 && intensity <= 500)
    return kThreeRays;
  return {};
}

void eraseRays(picture::Canvas& canvas, const RayOrigins& origins, picture::Rgb background) {
  for (const RayOrigin& origin : origins)
    drawRayFrom(canvas, origin, background);
}

void redrawRays(picture::Canvas& canvas, const RayOrigins& origins, picture::Rgb background,
                std::int32_t intensity, picture::Rgb color) {
  eraseRays(canvas, origins, background);
  for (const int ray : raysForIntensity(intensity)) {
    drawRayFrom(canvas, origins[static_cast<std::size_t>(ray - 1)], color);
  }
}

}  // namespace light
