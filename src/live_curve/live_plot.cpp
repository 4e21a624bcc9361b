// SPDX-License-Identifier: GPL-3.0-or-later
// The live curve's plot and the journal's plots of the present light.
#include "live_curve/live_plot.h"

#include <algorithm>
#include <cmath>

#include "journal/journal_analysis.h"
#include "numeric/extended.h"
#include "texts/journal_tables.h"
#include "texts/live_texts.h"
#include "texts/metal_texts.h"

namespace live {

namespace {

// Turns the whole-number readings of the live curve and the journal into plot data in volts and
// microamperes, with titles and a summary in words. livePlotOf takes the light from the curve's
// key, converts the curve's points and the journal's matching ones with plotPointOf, and has
// niceTop choose a current axis that holds both. journalViewsOf analyses the journal and fixes one
// quantity of the light for each of its two plots. Both take the series from the journal, not from
// the key, and keep nothing between calls.
plots::PlotPoint plotPointOf(std::int64_t hundredths, std::int64_t thousandths) {
  // Divides in the wider type and narrows to double once, at the end: -125 hundredths and 7300
  // thousandths give (-1.25, 7.3).
  return {static_cast<double>(static_cast<numeric::Extended>(hundredths) / 100.0L),
          static_cast<double>(static_cast<numeric::Extended>(thousandths) / 1000.0L)};
}

// A series with no entry gives nullopt, which goes on to the title's text as it is.
std::optional<model::Metal> cathodeOf(const journal::Journal& journal, std::int32_t series) {
  const auto found = journal.cathodes().find(series);
  return found == journal.cathodes().end() ? std::nullopt : std::optional(found->second);
}

std::string seriesTitle(const texts::Lexicon& lexicon, const journal::Journal& journal) {
  return texts::seriesTitleText(lexicon, journal.series(), cathodeOf(journal, journal.series()));
}

}  // namespace

double niceTop(double largest) {
  // Written as a negation so that NaN also ends here, along with zero and negative values.
  if (!(largest > 1.0))
    return 1.0;
  double power = 1.0;
  // Leaves largest above power and at most ten times it: 37 stops at power 10, and the steps 10,
  // 20 and 50 then give 50.
  while (largest > 10.0 * power && std::isfinite(power))
    power *= 10.0;
  for (const double step : {1.0, 2.0, 5.0}) {
    if (largest <= step * power)
      return step * power;
  }
  // Reached above five times the power: 700 has power 100 and gives 1000.
  return 10.0 * power;
}

LivePlot livePlotOf(const texts::Lexicon& lexicon, const LiveCurve& curve,
                    const journal::Journal& journal) {
  LivePlot plot;
  const LiveKey& key = curve.key();
  plot.title = texts::liveTitleText(lexicon, seriesTitle(lexicon, journal), key.intensity,
                                    key.frequency, key.lightOn);
  const std::vector<LivePoint> seen = curve.points();
  plot.seen.reserve(seen.size());
  for (const LivePoint& p : seen)
    plot.seen.push_back(plotPointOf(p.hundredths, p.thousandths));
  if (const std::optional<LivePoint> latest = curve.latest())
    plot.latest = plotPointOf(latest->hundredths, latest->thousandths);
  std::int64_t largest = curve.largestThousandths();
  // With the light off no recorded points are laid over the curve, and the axis follows the curve
  // alone.
  if (key.lightOn) {
    for (const journal::Point& p : journal.points()) {
      if (p.series == journal.series() && p.settings.lightOn &&
          p.settings.intensity == key.intensity && p.settings.frequency == key.frequency) {
        plot.recorded.push_back(
            plotPointOf(p.readings.voltageHundredths, p.readings.photocurrentThousandths));
        // A recorded current may exceed those of the curve, so it raises the axis too; the summary
        // below still gets the curve's own largest.
        largest = std::max(largest, p.readings.photocurrentThousandths);
      }
    }
  }
  plot.microampsTo = niceTop(plotPointOf(0, largest).y);
  // An empty curve is summarised with a count of 0 and both ends at 0; otherwise the ends come
  // from the first and last points, which relies on their order by voltage.
  std::int64_t from = 0;
  std::int64_t to = 0;
  if (!seen.empty()) {
    from = seen.front().hundredths;
    to = seen.back().hundredths;
  }
  plot.summary = texts::liveSummaryText(lexicon, plot.title, static_cast<std::int64_t>(seen.size()),
                                        from, to, curve.largestThousandths(),
                                        static_cast<std::int64_t>(plot.recorded.size()));
  return plot;
}

JournalViews journalViewsOf(const texts::Lexicon& lexicon, const LiveKey& key,
                            const journal::Journal& journal) {
  // Analysed once and shared by both plots, so they describe the same state of the journal.
  const journal::Analysis analysis = journal::analyseJournal(journal);
  const std::string series = seriesTitle(lexicon, journal);
  JournalViews views;
  views.saturation = plots::saturationPlotOf(
      analysis, {journal.series(), key.frequency,
                 series + ", " + texts::frequencyTitleText(lexicon, key.frequency)});
  views.stopping = plots::stoppingPlotOf(
      analysis, {journal.series(), key.intensity,
                 series + ", " + texts::intensityTitleText(lexicon, key.intensity)});
  return views;
}

}  // namespace live
