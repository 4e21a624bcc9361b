// SPDX-License-Identifier: GPL-3.0-or-later
// The saturation-current plot.
#include "plots/saturation_chart.h"

#include <QCoreApplication>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

#include "plots/chart_axes.h"
#include "plots/chart_fit.h"
#include "plots/chart_series.h"
#include "plots/chart_style.h"

namespace plots {
namespace {

// Draws the measured saturation currents over intensity and the fitted line I = k·P. The chart is
// cleared, then either filled by fillPoints or given empty axes with the two ranges below, and
// styled last in both cases. In fillPoints the order matters: the points are gathered first, the
// axes are set from them, and the line gets its ends after that, because they depend on the axis
// as it was finally set.
constexpr AxisRange kIntensityRange{0.0, 500.0};
constexpr AxisRange kCurrentRange{0.0, 1.0};

QString text(const char* source) {
  return QCoreApplication::translate("plots::SaturationChart", source);
}

FittedText intensityTitle() {
  return {text(QT_TRANSLATE_NOOP("plots::SaturationChart", "Интенсивность P, мВт/м²")),
          text(QT_TRANSLATE_NOOP("plots::SaturationChart", "P, мВт/м²"))};
}

FittedText currentTitle() {
  return {text(QT_TRANSLATE_NOOP("plots::SaturationChart", "Фототок насыщения I, мкА")),
          text(QT_TRANSLATE_NOOP("plots::SaturationChart", "I, мкА"))};
}

void fillPoints(QChart& chart, const SaturationPlotData& data, const QPalette& palette) {
  const QString choice = toolkit::fromUtf8(data.title);
  setFittedTitle(
      chart,
      {text(QT_TRANSLATE_NOOP("plots::SaturationChart", "Фототок насыщения от интенсивности: ")) +
           choice,
       choice});
  QList<QPointF> points;
  std::vector<double> intensities;
  std::vector<double> currents;
  for (const PlotPoint& p : data.points) {
    points.append(QPointF(p.x, p.y));
    intensities.push_back(p.x);
    currents.push_back(p.y);
  }
  setLegendOptional(*addPoints(chart, palette, PlotRole::SaturationRate,
                               QCoreApplication::translate("plots::SaturationChart", "Измерения"),
                               points));
  // Without a fit the points stand alone, with axes made from the measurements only.
  if (!data.outcome.fit) {
    setAxes(chart, intensityTitle(), rangeOf(intensities, {0.0}, kIntensityRange), currentTitle(),
            rangeOf(currents, {0.0}, kCurrentRange));
    return;
  }
  const double slope = data.outcome.fit->slope;
  const AxisRange x = rangeOf(intensities, {0.0}, kIntensityRange);
  // The line's height at the right edge counts as one more current, so the vertical range takes in
  // the line as well as the points: a slope of 0.002 with x.max at 500 adds 1.0.
  currents.push_back(slope * x.max);
  const FittedText name{text(QT_TRANSLATE_NOOP("plots::SaturationChart", "Прямая I = k·P")),
                        text(QT_TRANSLATE_NOOP("plots::SaturationChart", "I = k·P"))};
  // Added without points, since its right end is not known until the axes are set.
  QLineSeries* line = addLine(chart, palette, PlotRole::Fit, name.full, {});
  setFittedName(*line, name);
  setAxes(chart, intensityTitle(), x, currentTitle(), rangeOf(currents, {0.0}, kCurrentRange));
  // Read back from the axis rather than taken from x.max, so the line ends at the edge the axis
  // really has.
  const double end = axisX(chart)->max();
  line->replace({QPointF(0.0, 0.0), QPointF(end, slope * end)});
}

}  // namespace

void fillSaturationChart(const texts::Lexicon& lexicon, QChart& chart,
                         const SaturationPlotData* data, const QPalette& palette) {
  clearChart(chart);
  if (data && !data->points.empty()) {
    fillPoints(chart, *data, palette);
    styleChart(chart, palette);
    return;
  }
  // Data without points also comes here, and its title is still passed on; null data has none to
  // pass.
  setEmptyChart(
      lexicon, chart,
      QCoreApplication::translate("plots::SaturationChart", "Фототок насыщения от интенсивности"),
      data ? &data->title : nullptr, intensityTitle(), kIntensityRange, currentTitle(),
      kCurrentRange);
  styleChart(chart, palette);
}

}  // namespace plots
