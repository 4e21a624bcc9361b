// SPDX-License-Identifier: GPL-3.0-or-later
// The stopping-voltage plot.
#include "plots/stopping_chart.h"

#include <QCoreApplication>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>

#include "plots/chart_axes.h"
#include "plots/chart_fit.h"
#include "plots/chart_series.h"
#include "plots/chart_style.h"
#include "plots/error_bars_item.h"
#include "texts/fit_texts.h"

namespace plots {
namespace {

// Draws the stopping voltages with their error bars, the points left out of the fit, the fitted
// line and its threshold. The chart is cleared, filled by fillPoints or given empty axes, and
// styled last. fillPoints collects frequencies and volts beside the drawn points, and whatever
// should widen the axes has to be in those two lists before setAxes. The line comes after setAxes,
// because fitLine cuts it to the axes' limits.
constexpr AxisRange kFrequencyRange{300.0, 2000.0};
constexpr AxisRange kVoltageRange{0.0, 1.0};
// The frequency axis takes in the threshold only within the bench's reach
// and a little beyond (THz); a fit of wild points must not squash the plot.
constexpr double kThresholdReach = 3000.0;

QString text(const char* source) {
  return QCoreApplication::translate("plots::StoppingChart", source);
}

FittedText frequencyTitle() {
  return {text(QT_TRANSLATE_NOOP("plots::StoppingChart", "Частота ν, ТГц")),
          text(QT_TRANSLATE_NOOP("plots::StoppingChart", "ν, ТГц"))};
}

FittedText voltageTitle() {
  return {text(QT_TRANSLATE_NOOP("plots::StoppingChart", "Задерживающее напряжение U₀, В")),
          text(QT_TRANSLATE_NOOP("plots::StoppingChart", "U₀, В"))};
}

// The fitted line U0 = intercept + slope nu inside the axes' box.
QList<QPointF> fitLine(const fit::PlanckFit& f, const QValueAxis& x, const QValueAxis& y) {
  // The left end is the axis's left edge or the place where the line meets the bottom, whichever
  // is further right; the right end is found likewise from the top. This pairing relies on a
  // positive slope. With slope 0.004, intercept -2, x from 300 to 2000 and y from 0 to 5, the line
  // meets the bottom at 500 and the top at 1750, so it runs from (500, 0) to (1750, 5).
  const double from = std::max(x.min(), (y.min() - f.intercept) / f.slope);
  const double to = std::min(x.max(), (y.max() - f.intercept) / f.slope);
  // A line that misses the box gives an empty list, which leaves the series without points.
  if (!(from < to))
    return {};
  return {QPointF(from, f.intercept + f.slope * from), QPointF(to, f.intercept + f.slope * to)};
}

// True also guarantees that there is a fit, so the caller may dereference it. A threshold of 480
// THz is shown, one of 4200 is not, though the fitted line is drawn in both cases.
bool thresholdShown(const fit::PlanckOutcome& outcome) {
  return outcome.fit && std::isfinite(outcome.fit->thresholdTHz) &&
         outcome.fit->thresholdTHz >= 0.0 && outcome.fit->thresholdTHz <= kThresholdReach;
}

void fillPoints(const texts::Lexicon& lexicon, QChart& chart, const StoppingPlotData& data,
                const QPalette& palette) {
  const QString choice = toolkit::fromUtf8(data.title);
  setFittedTitle(
      chart,
      {text(QT_TRANSLATE_NOOP("plots::StoppingChart", "Задерживающее напряжение от частоты: ")) +
           choice,
       choice});
  QList<QPointF> middles;
  QList<ErrorBar> bars;
  std::vector<double> frequencies;
  std::vector<double> volts;
  for (const fit::StoppingPoint& p : data.points) {
    // Each point as the fit takes it: its middle, with a bar of one standard
    // deviation either side.
    const fit::StoppingEstimate e = fit::stoppingEstimate(p.lowerVolts, p.upperVolts);
    middles.append(QPointF(p.frequencyTHz, e.volts));
    // An estimate of 1.2 V with a sigma of 0.05 gives a bar from 1.15 to 1.25.
    bars.append({p.frequencyTHz, e.volts - e.sigma, e.volts + e.sigma});
    frequencies.push_back(p.frequencyTHz);
    // The bar's ends go in, not just the middle, so the vertical range leaves room for the whole
    // bar.
    volts.insert(volts.end(), {e.volts - e.sigma, e.volts + e.sigma});
  }
  QScatterSeries* points =
      addPoints(chart, palette, PlotRole::StoppingPoints,
                QCoreApplication::translate("plots::StoppingChart", "Измерения"), middles);
  setLegendOptional(*points);
  // Those left out of the fit, hollow and without bars, where they lie.
  if (!data.outOfFit.empty()) {
    QList<QPointF> left;
    for (const fit::StoppingPoint& p : data.outOfFit) {
      const double middle = fit::stoppingEstimate(p.lowerVolts, p.upperVolts).volts;
      left.append(QPointF(p.frequencyTHz, middle));
      // Points outside the fit still widen the axes, so they are not cut off; with no bar, the
      // middle alone is enough.
      frequencies.push_back(p.frequencyTHz);
      volts.push_back(middle);
    }
    setLegendOptional(*addPoints(chart, palette, PlotRole::OutOfFit,
                                 text(QT_TRANSLATE_NOOP("plots::StoppingChart", "Не в подгонке")),
                                 left));
  }
  QLineSeries* line = nullptr;
  if (data.outcome.fit) {
    const FittedText name{
        text(QT_TRANSLATE_NOOP("plots::StoppingChart", "Прямая U₀ = (h/e)·ν - A/e")),
        text(QT_TRANSLATE_NOOP("plots::StoppingChart", "U₀ = (h/e)·ν - A/e"))};
    // Added empty for now; its ends wait for the axes.
    line = addLine(chart, palette, PlotRole::Fit, name.full, {});
    setFittedName(*line, name);
  }
  if (thresholdShown(data.outcome)) {
    const double nu0 = data.outcome.fit->thresholdTHz;
    // Has to come before setAxes: with points from 520 to 740 THz and a threshold of 440, this is
    // what brings 440 into the frequency range.
    frequencies.push_back(nu0);
    addPoints(chart, palette, PlotRole::Threshold,
              toolkit::fromUtf8(texts::thresholdText(lexicon, *data.outcome.fit)),
              {QPointF(nu0, 0.0)});
  }
  setAxes(chart, frequencyTitle(), rangeOf(frequencies, {}, kFrequencyRange), voltageTitle(),
          rangeOf(volts, {0.0}, kVoltageRange));
  // The line exists only when there is a fit, so the dereference holds.
  if (line)
    line->replace(fitLine(*data.outcome.fit, *axisX(chart), *axisY(chart)));
  // The bars go with the series of fitted points, not with the left-out ones. The list is moved
  // from and must not be used afterwards.
  ErrorBarsItem::of(chart)->setBars(points, std::move(bars));
}

}  // namespace

void fillStoppingChart(const texts::Lexicon& lexicon, QChart& chart, const StoppingPlotData* data,
                       const QPalette& palette) {
  clearChart(chart);
  // Left-out points alone are enough for a real plot; empty axes are for data with neither kind.
  if (data && (!data->points.empty() || !data->outOfFit.empty())) {
    fillPoints(lexicon, chart, *data, palette);
    styleChart(chart, palette);
    return;
  }
  setEmptyChart(
      lexicon, chart,
      QCoreApplication::translate("plots::StoppingChart", "Задерживающее напряжение от частоты"),
      data ? &data->title : nullptr, frequencyTitle(), kFrequencyRange, voltageTitle(),
      kVoltageRange);
  styleChart(chart, palette);
}

}  // namespace plots
