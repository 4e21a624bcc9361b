// SPDX-License-Identifier: GPL-3.0-or-later
// Least-squares straight lines: a weighted line y = a + b x, and an
// unweighted line through the origin y = k x.
#pragma once

#include <span>

namespace fit {

// A measured point with the standard deviation of its y; the x are exact.
struct WeightedSample {
  double x = 0.0;
  double y = 0.0;
  double sigma = 0.0;  // > 0, in the units of y
};

// The weighted line y = intercept + slope * x with the covariance matrix of
// its two parameters as the deviations give it (not scaled by the scatter),
// and the chi-square of the points about it.
struct LineFit {
  double slope = 0.0;
  double intercept = 0.0;
  double slopeVariance = 0.0;
  double interceptVariance = 0.0;
  double covariance = 0.0;  // of slope and intercept
  double chiSquare = 0.0;   // sum of ((y - line) / sigma)^2
  int points = 0;
};

// The weighted least-squares line through `samples`, weights 1 / sigma^2.
// With x centred on their weighted mean xm and D = sum w (x - xm)^2:
// slope = sum w (x - xm) y / D, intercept = ym - slope xm,
// var(slope) = 1 / D, var(intercept) = 1 / sum w + xm^2 / D,
// cov = -xm / D. The samples must hold at least two distinct x.
LineFit fitWeightedLine(std::span<const WeightedSample> samples);

// A point of a line through the origin.
struct OriginSample {
  double x = 0.0;
  double y = 0.0;
};

// The unweighted least-squares line y = slope * x through the origin:
// slope = sum x y / sum x^2, its standard error s / sqrt(sum x^2) with
// s^2 = sum (y - slope x)^2 / (n - 1), the scatter about the line over n - 1
// degrees of freedom (0 for a single point).
struct OriginLineFit {
  double slope = 0.0;
  double slopeError = 0.0;
  int points = 0;
};

// The line through the origin for `samples`; at least one x must be non-zero.
OriginLineFit fitThroughOrigin(std::span<const OriginSample> samples);

}  // namespace fit
