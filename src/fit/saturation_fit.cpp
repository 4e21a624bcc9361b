// SPDX-License-Identifier: GPL-3.0-or-later
// The line through the origin of saturation current against intensity.
#include "fit/saturation_fit.h"

#include <cmath>
#include <vector>

namespace fit {

SaturationOutcome fitSaturation(std::span<const SaturationPoint> points) {
  std::vector<OriginSample> samples;
  samples.reserve(points.size());
  bool anyIntensity = false;
  for (const SaturationPoint& p : points) {
    if (!std::isfinite(p.intensity) || !std::isfinite(p.currentMicroA))
      continue;
    samples.push_back({p.intensity, p.currentMicroA});
    anyIntensity = anyIntensity || p.intensity != 0.0;
  }
  if (!anyIntensity)
    return {std::nullopt, SaturationProblem::NoIntensity};
  return {fitThroughOrigin(samples), {}};
}

}  // namespace fit
