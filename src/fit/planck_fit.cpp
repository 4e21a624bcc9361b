// SPDX-License-Identifier: GPL-3.0-or-later
// The weighted fit of stopping voltage against frequency, and the constants
// derived from its slope and intercept with their propagated errors.
#include "fit/planck_fit.h"

#include <cmath>
#include <vector>

#include "fit/line_fit.h"
#include "numeric/extended.h"

namespace fit {

namespace {

bool isFinite(const StoppingPoint& p) {
  return std::isfinite(p.frequencyTHz) && std::isfinite(p.lowerVolts) &&
         std::isfinite(p.upperVolts);
}

WeightedSample sampleOf(const StoppingPoint& p) {
  const StoppingEstimate e = stoppingEstimate(p.lowerVolts, p.upperVolts);
  return {p.frequencyTHz, e.volts, e.sigma};
}

bool hasTwoFrequencies(const std::vector<WeightedSample>& samples) {
  for (const WeightedSample& s : samples) {
    if (s.x != samples.front().x)
      return true;
  }
  return false;
}

// h, W, nu0 and h's deviation read off the line. When the points scatter
// more than their deviations allow (reduced chi-square above 1), every
// variance is multiplied by the reduced chi-square.
PlanckFit constantsOf(const LineFit& line, int degreesOfFreedom) {
  PlanckFit f;
  f.points = line.points;
  f.degreesOfFreedom = degreesOfFreedom;
  const numeric::Extended chi2r = degreesOfFreedom > 0 ? line.chiSquare / degreesOfFreedom : 0.0L;
  const numeric::Extended scale2 = chi2r > 1.0L ? chi2r : 1.0L;
  f.reducedChiSquare = static_cast<double>(chi2r);
  f.errorScale = static_cast<double>(numeric::sqrt(scale2));
  const numeric::Extended b = line.slope;
  const numeric::Extended a = line.intercept;
  const numeric::Extended varB = scale2 * line.slopeVariance;
  const numeric::Extended varA = scale2 * line.interceptVariance;
  const numeric::Extended cov = scale2 * line.covariance;
  f.slope = line.slope;
  f.slopeError = static_cast<double>(numeric::sqrt(varB));
  f.intercept = line.intercept;
  f.interceptError = static_cast<double>(numeric::sqrt(varA));
  f.covariance = static_cast<double>(cov);
  const numeric::Extended perVoltPerTHz = kElementaryCharge * 1e-12L;  // J*s per V/THz
  f.planck = static_cast<double>(b * perVoltPerTHz);
  f.planckError = static_cast<double>(numeric::sqrt(varB) * perVoltPerTHz);
  f.workFunction = static_cast<double>(-a);
  f.workFunctionError = f.interceptError;
  // nu0 = -a / b, so d nu0 = -(da + nu0 db) / b and
  // var(nu0) = (var a + nu0^2 var b + 2 nu0 cov) / b^2 (never below 0 but
  // for rounding).
  const numeric::Extended nu0 = -a / b;
  const numeric::Extended varNu0 = (varA + nu0 * nu0 * varB + 2.0L * nu0 * cov) / (b * b);
  f.thresholdTHz = static_cast<double>(nu0);
  f.thresholdError = static_cast<double>(numeric::sqrt(numeric::fmax(varNu0, 0.0L)));
  f.deviationPercent =
      static_cast<double>((b * perVoltPerTHz - kPlanckConstant) / kPlanckConstant * 100.0L);
  return f;
}

}  // namespace

StoppingEstimate stoppingEstimate(double lowerVolts, double upperVolts) {
  const numeric::Extended lower = lowerVolts;
  const numeric::Extended upper = upperVolts;
  const numeric::Extended d = kVoltmeterResolution;
  numeric::Extended gap = upper - lower - d;
  if (!(gap > 0.0L))
    gap = 0.0L;
  return {static_cast<double>((lower + upper) / 2.0L),
          static_cast<double>(numeric::sqrt((d * d + gap * gap) / 12.0L))};
}

PlanckOutcome fitPlanck(std::span<const StoppingPoint> points) {
  std::vector<WeightedSample> samples;
  samples.reserve(points.size());
  for (const StoppingPoint& p : points) {
    if (isFinite(p))
      samples.push_back(sampleOf(p));
  }
  if (samples.empty() || !hasTwoFrequencies(samples))
    return {std::nullopt, PlanckProblem::TooFewFrequencies};
  const LineFit line = fitWeightedLine(samples);
  if (!(line.slope > 0.0))
    return {std::nullopt, PlanckProblem::NotRising};
  return {constantsOf(line, line.points - 2), {}};
}

}  // namespace fit
