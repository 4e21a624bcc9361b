// SPDX-License-Identifier: GPL-3.0-or-later
// The plots' points and fits from the journal's analysis.
#include "plot_data/plot_data.h"

#include <algorithm>
#include <utility>

#include "journal/curve_extent.h"
#include "numeric/extended.h"
#include "texts/analysis_texts.h"
#include "texts/fit_texts.h"
#include "texts/meter_texts.h"

namespace plots {
namespace {

// Turns a curve group, or the groups of an analysis that match a series and one table choice, into
// numbers ready to plot, and fit outcomes into lines of text. Meter readings stay whole hundredths
// of a volt and thousandths of a microampere while they are sorted and compared, and become
// doubles when a point is stored. The two functions that take an analysis first gather the
// matching points and then fit them, so the fit has to follow the loop.
constexpr numeric::Extended kHundredthsPerVolt = 100.0L;
constexpr numeric::Extended kThousandthsPerMicroA = 1000.0L;

// The division is done in extended precision and then narrowed to double, so 45 gives the double
// 0.45.
double voltsOf(std::int64_t hundredths) {
  return static_cast<double>(static_cast<numeric::Extended>(hundredths) / kHundredthsPerVolt);
}

double microAOf(std::int64_t thousandths) {
  return static_cast<double>(static_cast<numeric::Extended>(thousandths) / kThousandthsPerMicroA);
}

}  // namespace

CurvePlotData curvePlotOf(const texts::Lexicon& lexicon, const journal::CurveGroup& group) {
  CurvePlotData data;
  data.title = texts::groupTitle(lexicon, group);
  std::vector<std::pair<std::int64_t, std::int64_t>> shown;
  shown.reserve(group.points.size());
  for (const journal::GroupPoint& gp : group.points)
    shown.emplace_back(gp.hundredths, gp.thousandths);
  // Pairs order by voltage and then current, and sorting puts equal readings side by side, which
  // std::unique needs since it drops adjacent repeats only. (100, 5), (50, 2), (100, 5) becomes
  // (50, 2), (100, 5), while two different currents at one voltage both stay.
  std::sort(shown.begin(), shown.end());
  shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
  data.points.reserve(shown.size());
  for (const auto& [hundredths, thousandths] : shown)
    data.points.push_back({voltsOf(hundredths), microAOf(thousandths)});
  data.curve = journal::isCurrentVoltageCurve(group);
  data.saturationShown = journal::showsSaturationVoltage(group);
  // Filled in whatever saturationShown says, so a reader has to look at the flag first.
  data.saturationVolts = voltsOf(group.saturationHundredths);
  data.saturationMicroA = microAOf(group.saturationThousandths);
  data.saturationText = texts::voltsText(lexicon, group.saturationHundredths);
  // With an unknown stopping voltage the optional stays empty and so does its text.
  if (group.stopping.known) {
    data.stoppingVolts = -journal::middleVolts(group.stopping);
    data.stoppingText = texts::stoppingWithUnitText(lexicon, group.stopping);
  }
  return data;
}

SaturationPlotData saturationPlotOf(const journal::Analysis& analysis,
                                    const texts::TableChoice& frequency) {
  SaturationPlotData data;
  data.title = frequency.title;
  std::vector<fit::SaturationPoint> samples;
  for (const journal::CurveGroup& g : analysis.groups) {
    if (g.key.series == frequency.series && g.key.frequency == frequency.value) {
      const double current = microAOf(g.saturationThousandths);
      data.points.push_back({static_cast<double>(g.key.intensity), current});
      samples.push_back({static_cast<double>(g.key.intensity), current});
    }
  }
  // Runs even when no group matched; saturationLine then words whichever outcome comes back.
  data.outcome = fit::fitSaturation(samples);
  return data;
}

StoppingPlotData stoppingPlotOf(const journal::Analysis& analysis,
                                const texts::TableChoice& intensity) {
  StoppingPlotData data;
  data.title = intensity.title;
  for (const journal::CurveGroup& g : analysis.groups) {
    if (g.key.series == intensity.series && g.key.intensity == intensity.value &&
        g.stopping.known) {
      (g.outOfFit ? data.outOfFit : data.points)
          .push_back(
              {static_cast<double>(g.key.frequency), g.stopping.lowerVolts, g.stopping.upperVolts});
    }
  }
  // The fit receives data.points alone, whereas the threshold is taken from the whole analysis by
  // series and so is not narrowed to this intensity.
  data.outcome = fit::fitPlanck(data.points);
  data.threshold = journal::thresholdOf(analysis, intensity.series);
  return data;
}

double middleVolts(const fit::StoppingPoint& point) {
  return fit::stoppingEstimate(point.lowerVolts, point.upperVolts).volts;
}

std::vector<std::string> planckLines(const texts::Lexicon& lexicon,
                                     const fit::PlanckOutcome& outcome) {
  // An outcome without a fit gives one line with its problem; the dereferences below rely on this
  // early return.
  if (!outcome.fit) {
    return {texts::planckProblemText(lexicon, outcome.problem)};
  }
  return {texts::planckText(lexicon, *outcome.fit), texts::workFunctionText(lexicon, *outcome.fit),
          texts::thresholdText(lexicon, *outcome.fit)};
}

std::vector<std::string> planckLines(const texts::Lexicon& lexicon, const StoppingPlotData& data) {
  // Passing a PlanckOutcome picks the other overload, so this is no recursion. The lines added
  // below appear even when the fit failed.
  std::vector<std::string> lines = planckLines(lexicon, data.outcome);
  if (!data.outOfFit.empty()) {
    std::vector<double> frequencies;
    for (const fit::StoppingPoint& p : data.outOfFit)
      frequencies.push_back(p.frequencyTHz);
    lines.push_back(texts::outOfFitText(lexicon, frequencies));
  }
  lines.push_back(texts::thresholdLineText(lexicon, data.threshold));
  return lines;
}

std::string saturationLine(const texts::Lexicon& lexicon, const fit::SaturationOutcome& outcome) {
  if (!outcome.fit) {
    return texts::saturationProblemText(lexicon, outcome.problem);
  }
  return texts::saturationSlopeText(lexicon, *outcome.fit);
}

}  // namespace plots
