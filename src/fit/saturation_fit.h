// SPDX-License-Identifier: GPL-3.0-or-later
// The saturation current against the light's intensity: a least-squares line
// through the origin, whose slope is the current per unit of intensity.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "fit/line_fit.h"

namespace fit {

// One saturation current at one intensity.
struct SaturationPoint {
  double intensity = 0.0;      // mW/m^2
  double currentMicroA = 0.0;  // uA
};

// Why there is no line of saturation current against intensity.
enum class SaturationProblem {
  None,         // there is a line
  NoIntensity,  // no point of non-zero intensity
};

// Either the line through the origin (slope in uA per mW/m^2, with its
// standard error), or why there is none.
struct SaturationOutcome {
  std::optional<OriginLineFit> fit;
  SaturationProblem problem = SaturationProblem::None;
};

// Fits current = slope * intensity to `points` by unweighted least squares:
// slope = sum I i / sum I^2, its standard error s / sqrt(sum I^2) with
// s^2 = sum (i - slope I)^2 / (n - 1) (0 for one point). Points with a
// non-finite number are left out; without a point of non-zero intensity the
// outcome is SaturationProblem::NoIntensity.
SaturationOutcome fitSaturation(std::span<const SaturationPoint> points);

}  // namespace fit
