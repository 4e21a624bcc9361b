// SPDX-License-Identifier: GPL-3.0-or-later
// Planck's constant and the work function from stopping voltages measured at
// several light frequencies: a weighted least-squares line
// U0 = (h/e) nu - W/e through the points.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "numeric/extended.h"

namespace fit {

// The elementary charge, in coulombs (exact in SI).
inline constexpr numeric::Extended kElementaryCharge = 1.602176634e-19L;
// The tabulated Planck constant, in joule-seconds (exact in SI).
inline constexpr numeric::Extended kPlanckConstant = 6.62607015e-34L;
// The voltmeter's resolution, in volts: its last digit.
inline constexpr numeric::Extended kVoltmeterResolution = 0.01L;

// One stopping voltage: the light's frequency and the interval
// (lower, upper) that holds the stopping voltage U0, read from the meters.
struct StoppingPoint {
  double frequencyTHz = 0.0;
  double lowerVolts = 0.0;
  double upperVolts = 0.0;
};

// A stopping voltage as the fit takes it: U0 at the middle of its interval,
// with its standard deviation. The meters leave U0 anywhere in the interval;
// its width is the voltmeter's last digit d (the shown voltages stand for
// true ones anywhere within half a digit) and the gap g left over (between
// the two points that bracket U0, and the reach of a current too small to
// show). Each spread evenly and independently of the other, U0 spreads as
// their sum, whose standard deviation is sqrt(d^2 + g^2) / sqrt(12), and
// which spans the interval. An interval no wider than d takes g = 0.
struct StoppingEstimate {
  double volts = 0.0;
  double sigma = 0.0;
};

StoppingEstimate stoppingEstimate(double lowerVolts, double upperVolts);

// The fitted line and the constants read off it. Errors are standard errors,
// scaled by sqrt(reducedChiSquare) when that exceeds 1.
struct PlanckFit {
  double slope = 0.0;  // h/e, in V/THz
  double slopeError = 0.0;
  double intercept = 0.0;  // -W/e, in V
  double interceptError = 0.0;
  double covariance = 0.0;  // of slope and intercept, in V^2/THz
  double planck = 0.0;      // h, in J*s: slope * e * 1e-12
  double planckError = 0.0;
  double workFunction = 0.0;  // W, in eV: -intercept
  double workFunctionError = 0.0;
  double thresholdTHz = 0.0;  // nu0 = W / h, where the line crosses U0 = 0
  double thresholdError = 0.0;
  double deviationPercent = 0.0;  // (h - tabulated h) / tabulated h * 100
  double reducedChiSquare = 0.0;  // chi^2 / (n - 2); 0 when n = 2
  double errorScale = 1.0;        // the factor applied to the errors
  int points = 0;
  int degreesOfFreedom = 0;  // n - 2
};

// Why there is no fit of Planck's constant.
enum class PlanckProblem {
  None,               // there is a fit
  TooFewFrequencies,  // fewer than two distinct frequencies
  NotRising,          // the line does not rise with the frequency
};

// Either the fit, or why there is none.
struct PlanckOutcome {
  std::optional<PlanckFit> fit;
  PlanckProblem problem = PlanckProblem::None;
};

// Fits the line to `points`, each point's U0 its stopping estimate. Points
// with a non-finite number are left out. Fewer than two distinct frequencies, or a line that does
// not rise with the frequency, give the problem instead of numbers.
PlanckOutcome fitPlanck(std::span<const StoppingPoint> points);

}  // namespace fit
