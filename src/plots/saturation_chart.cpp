// SPDX-License-Identifier: GPL-3.0-or-later
// The saturation-current plot.
#include "plots/saturation_chart.h"

#include <QCoreApplication>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include "plots/chart_axes.h"
#include "plots/chart_series.h"
#include "plots/chart_style.h"

namespace plots {
namespace {

constexpr AxisRange kIntensityRange{0.0, 500.0};
constexpr AxisRange kCurrentRange{0.0, 1.0};

QString intensityTitle() {
  return QCoreApplication::translate("plots::SaturationChart", "Интенсивность P, мВт/м²");
}

QString currentTitle() {
  return QCoreApplication::translate("plots::SaturationChart", "Фототок насыщения I, мкА");
}

void fillPoints(QChart& chart, const SaturationPlotData& data, const QPalette& palette) {
  chart.setTitle(QCoreApplication::translate("plots::SaturationChart",
                                             "Фототок насыщения от интенсивности: ") +
                 toolkit::fromUtf8(data.title));
  QList<QPointF> points;
  std::vector<double> intensities;
  std::vector<double> currents;
  for (const PlotPoint& p : data.points) {
    points.append(QPointF(p.x, p.y));
    intensities.push_back(p.x);
    currents.push_back(p.y);
  }
  addPoints(chart, palette, PlotRole::SaturationRate,
            QCoreApplication::translate("plots::SaturationChart", "Измерения"), points);
  if (!data.outcome.fit) {
    setAxes(chart, intensityTitle(), rangeOf(intensities, {0.0}, kIntensityRange), currentTitle(),
            rangeOf(currents, {0.0}, kCurrentRange));
    return;
  }
  const double slope = data.outcome.fit->slope;
  const AxisRange x = rangeOf(intensities, {0.0}, kIntensityRange);
  currents.push_back(slope * x.max);
  QLineSeries* line =
      addLine(chart, palette, PlotRole::Fit,
              QCoreApplication::translate("plots::SaturationChart", "Прямая I = k·P"), {});
  setAxes(chart, intensityTitle(), x, currentTitle(), rangeOf(currents, {0.0}, kCurrentRange));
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
  setEmptyChart(
      lexicon, chart,
      QCoreApplication::translate("plots::SaturationChart", "Фототок насыщения от интенсивности"),
      data ? &data->title : nullptr, intensityTitle(), kIntensityRange, currentTitle(),
      kCurrentRange);
  styleChart(chart, palette);
}

}  // namespace plots
