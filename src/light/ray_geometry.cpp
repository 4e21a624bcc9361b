// SPDX-License-Identifier: GPL-3.0-or-later
// Turning and scaling a ray's own-frame point into picture pixels.
#include "light/ray_geometry.h"

#include <cmath>
#include <cstdint>

#include "numeric/extended.h"

namespace light {

PicturePoint placeRayPoint(int x, int y, double p, double q, double direction) {
  const double r = static_cast<double>(
      numeric::sqrt(static_cast<numeric::Extended>(p) * p + static_cast<numeric::Extended>(q) * q));
  const double a = static_cast<double>(numeric::atan(static_cast<numeric::Extended>(q) / p));
  // In hundredths of a unit, that is of 1/20 px.
  const auto hx = static_cast<std::int64_t>(
      numeric::nearbyint(100.0L * r * numeric::cos(static_cast<numeric::Extended>(direction) + a)));
  const auto hy = static_cast<std::int64_t>(
      numeric::nearbyint(100.0L * r * numeric::sin(static_cast<numeric::Extended>(direction) + a)));
  const auto dx =
      static_cast<std::int64_t>(numeric::nearbyint(static_cast<numeric::Extended>(hx) / 20.0L));
  const auto dy =
      static_cast<std::int64_t>(numeric::nearbyint(static_cast<numeric::Extended>(hy) / 20.0L));
  return {static_cast<int>(x + dx), static_cast<int>(y + dy)};
}

}  // namespace light
