// SPDX-License-Identifier: GPL-3.0-or-later
// Least-squares straight lines, summed in extended precision in two passes
// (means first, then the centred sums), which keeps the sums well
// conditioned when the x lie far from zero.
#include "fit/line_fit.h"

#include <cmath>

#include "numeric/extended.h"

namespace fit {

namespace {

// The weight of a sample, 1 / sigma^2.
numeric::Extended weightOf(const WeightedSample& s) {
  const numeric::Extended sigma = s.sigma;
  return 1.0L / (sigma * sigma);
}

// The weighted means of x and y and the sum of the weights.
struct WeightedMeans {
  numeric::Extended weight = 0.0L;
  numeric::Extended x = 0.0L;
  numeric::Extended y = 0.0L;
};

WeightedMeans weightedMeans(std::span<const WeightedSample> samples) {
  WeightedMeans m;
  for (const WeightedSample& s : samples) {
    const numeric::Extended w = weightOf(s);
    m.weight += w;
    m.x += w * s.x;
    m.y += w * s.y;
  }
  m.x /= m.weight;
  m.y /= m.weight;
  return m;
}

}  // namespace

LineFit fitWeightedLine(std::span<const WeightedSample> samples) {
  const WeightedMeans m = weightedMeans(samples);
  numeric::Extended sxx = 0.0L;  // sum w (x - xm)^2
  numeric::Extended sxy = 0.0L;  // sum w (x - xm) (y - ym)
  for (const WeightedSample& s : samples) {
    const numeric::Extended w = weightOf(s);
    const numeric::Extended dx = s.x - m.x;
    sxx += w * dx * dx;
    sxy += w * dx * (s.y - m.y);
  }
  const numeric::Extended slope = sxy / sxx;
  const numeric::Extended intercept = m.y - slope * m.x;
  numeric::Extended chiSquare = 0.0L;
  for (const WeightedSample& s : samples) {
    const numeric::Extended r = s.y - (intercept + slope * s.x);
    chiSquare += weightOf(s) * r * r;
  }
  LineFit fit;
  fit.slope = static_cast<double>(slope);
  fit.intercept = static_cast<double>(intercept);
  fit.slopeVariance = static_cast<double>(1.0L / sxx);
  fit.interceptVariance = static_cast<double>(1.0L / m.weight + m.x * m.x / sxx);
  fit.covariance = static_cast<double>(-m.x / sxx);
  fit.chiSquare = static_cast<double>(chiSquare);
  fit.points = static_cast<int>(samples.size());
  return fit;
}

OriginLineFit fitThroughOrigin(std::span<const OriginSample> samples) {
  numeric::Extended sxx = 0.0L;
  numeric::Extended sxy = 0.0L;
  for (const OriginSample& s : samples) {
    sxx += static_cast<numeric::Extended>(s.x) * s.x;
    sxy += static_cast<numeric::Extended>(s.x) * s.y;
  }
  const numeric::Extended slope = sxy / sxx;
  numeric::Extended residuals = 0.0L;
  for (const OriginSample& s : samples) {
    const numeric::Extended r = s.y - slope * s.x;
    residuals += r * r;
  }
  OriginLineFit fit;
  fit.points = static_cast<int>(samples.size());
  fit.slope = static_cast<double>(slope);
  if (fit.points > 1)
    fit.slopeError = static_cast<double>(numeric::sqrt(residuals / (fit.points - 1) / sxx));
  return fit;
}

}  // namespace fit
