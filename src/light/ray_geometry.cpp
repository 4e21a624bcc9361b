// SPDX-License-Identifier: GPL-3.0-or-later
// Turning and scaling a ray's own-frame point into picture pixels.
#include "light/ray_geometry.h"

#include <cmath>
#include <cstdint>

namespace light {

PicturePoint placeRayPoint(int x, int y, double p, double q, double direction) {
  const double r = sqrtl(static_cast<long double>(p) * p + static_cast<long double>(q) * q);
  const double a = atanl(static_cast<long double>(q) / p);
  // In hundredths of a unit, that is of 1/20 px.
  const auto hx = static_cast<std::int64_t>(
      std::nearbyint(100.0L * r * cosl(static_cast<long double>(direction) + a)));
  const auto hy = static_cast<std::int64_t>(
      std::nearbyint(100.0L * r * sinl(static_cast<long double>(direction) + a)));
  const auto dx = static_cast<std::int64_t>(std::nearbyint(static_cast<long double>(hx) / 20.0L));
  const auto dy = static_cast<std::int64_t>(std::nearbyint(static_cast<long double>(hy) / 20.0L));
  return {static_cast<int>(x + dx), static_cast<int>(y + dy)};
}

}  // namespace light
