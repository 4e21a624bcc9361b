// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers the journal's three plots draw, taken from the analysis of the
// points as the meters showed them, with the fits through them and the lines
// of results shown under the plots (plain C++, no Qt).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fit/planck_fit.h"
#include "fit/saturation_fit.h"
#include "journal/curve_analysis.h"
#include "texts/journal_tables.h"

namespace plots {

// A point of a plot in the units of its axes.
struct PlotPoint {
  double x = 0.0;
  double y = 0.0;
  friend bool operator==(const PlotPoint&, const PlotPoint&) = default;
};

// One group's current against voltage (table 1-А): each distinct reading
// once, by voltage and then current (V, uA), so that a reading recorded
// again adds nothing to draw; the saturation voltage and current, and the
// voltage at the stopping voltage, -U0 (V), when U0 is known. Only what
// the points show is drawn: a line through them when they are a
// current-voltage curve, the saturation voltage when two points or more
// show the saturation current.
struct CurvePlotData {
  std::string title;  // the group's, "Серия 1, 100 мВт/м², 1000 ТГц"
  std::vector<PlotPoint> points;
  bool curve = true;            // journal::isCurrentVoltageCurve
  bool saturationShown = true;  // journal::showsSaturationVoltage
  double saturationVolts = 0.0;
  double saturationMicroA = 0.0;
  std::optional<double> stoppingVolts;
  std::string saturationText;  // "1,00"
  std::string stoppingText;    // U0 as table 1-А's note gives it, "(0,445 ± 0,004) В"
};

CurvePlotData curvePlotOf(const texts::Lexicon& lexicon, const journal::CurveGroup& group);

// The saturation current against intensity of one series and frequency
// (table 1-1): one point per intensity (mW/m^2, uA) and the line through the
// origin.
struct SaturationPlotData {
  std::string title;  // the choice's, "Серия 1, 1000 ТГц"
  std::vector<PlotPoint> points;
  fit::SaturationOutcome outcome;
};

SaturationPlotData saturationPlotOf(const journal::Analysis& analysis,
                                    const texts::TableChoice& frequency);

// The stopping voltage against frequency of one series and intensity (table
// 1-2): every group with a known stopping voltage as its interval, drawn and
// fitted as its stopping estimate (middle and standard deviation), the
// weighted line, and the series' threshold as its points bracket it. The
// stopping voltages the student left out of the fit are drawn apart and
// the fit goes without them.
struct StoppingPlotData {
  std::string title;                         // the choice's, "Серия 1, 100 мВт/м²"
  std::vector<fit::StoppingPoint> points;    // in the fit, by frequency
  std::vector<fit::StoppingPoint> outOfFit;  // left out of it, by frequency
  fit::PlanckOutcome outcome;
  journal::Threshold threshold;
};

StoppingPlotData stoppingPlotOf(const journal::Analysis& analysis,
                                const texts::TableChoice& intensity);

// The middle of a stopping-voltage interval, where its point is drawn (V).
double middleVolts(const fit::StoppingPoint& point);

// The fit's results: h, A and nu0, or the fit's message.
std::vector<std::string> planckLines(const texts::Lexicon& lexicon,
                                     const fit::PlanckOutcome& outcome);

// The results under the 1-2 plot: the fit's, the stopping voltages left out
// of it when there are any, then the threshold by the points.
std::vector<std::string> planckLines(const texts::Lexicon& lexicon, const StoppingPlotData& data);

// The result under the 1-1 plot: the slope, or the fit's message.
std::string saturationLine(const texts::Lexicon& lexicon, const fit::SaturationOutcome& outcome);

}  // namespace plots
