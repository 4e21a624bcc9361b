// SPDX-License-Identifier: GPL-3.0-or-later
// The current-voltage plot.
#include "plots/curve_chart.h"

#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include "plots/chart_axes.h"
#include "plots/chart_series.h"
#include "plots/chart_style.h"

namespace plots {
namespace {

constexpr AxisRange kVoltageRange{-5.0, 5.0};
constexpr AxisRange kCurrentRange{0.0, 1.0};

QList<QPointF> pointsOf(const CurvePlotData& data) {
  QList<QPointF> points;
  points.reserve(static_cast<qsizetype>(data.points.size()));
  for (const PlotPoint& p : data.points)
    points.append(QPointF(p.x, p.y));
  return points;
}

// A vertical line at `volts` across the whole current axis.
void setMark(QLineSeries* mark, double volts, const QValueAxis& current) {
  mark->replace({QPointF(volts, current.min()), QPointF(volts, current.max())});
}

void fillGroup(QChart& chart, const CurvePlotData& data, const QPalette& palette) {
  chart.setTitle(QStringLiteral("Фототок от напряжения: ") + toolkit::fromUtf8(data.title));
  const QList<QPointF> points = pointsOf(data);
  addLine(chart, palette, PlotRole::Curve, QString(), points);
  addPoints(chart, palette, PlotRole::Points, QStringLiteral("Измерения"), points);
  std::vector<double> volts;
  std::vector<double> currents;
  for (const PlotPoint& p : data.points) {
    volts.push_back(p.x);
    currents.push_back(p.y);
  }
  volts.push_back(data.saturationVolts);
  QLineSeries* saturation = addLine(
      chart, palette, PlotRole::SaturationMark,
      QStringLiteral("Насыщение: ") + toolkit::fromUtf8(data.saturationText) + QStringLiteral(" В"),
      {});
  QLineSeries* stopping = nullptr;
  if (data.stoppingVolts) {
    volts.push_back(*data.stoppingVolts);
    stopping = addLine(chart, palette, PlotRole::StoppingMark,
                       QStringLiteral("Запирание: U₀ = ") + toolkit::fromUtf8(data.stoppingText) +
                           QStringLiteral(" В"),
                       {});
  }
  setAxes(chart, QStringLiteral("Напряжение U, В"), rangeOf(volts, {}, kVoltageRange),
          QStringLiteral("Фототок I, мкА"), rangeOf(currents, {0.0}, kCurrentRange));
  setMark(saturation, data.saturationVolts, *axisY(chart));
  if (stopping)
    setMark(stopping, *data.stoppingVolts, *axisY(chart));
}

}  // namespace

void fillCurveChart(QChart& chart, const CurvePlotData* data, const QPalette& palette) {
  clearChart(chart);
  if (data && !data->points.empty()) {
    fillGroup(chart, *data, palette);
    styleChart(chart, palette);
    return;
  }
  setEmptyChart(chart, QStringLiteral("Фототок от напряжения"), data ? &data->title : nullptr,
                QStringLiteral("Напряжение U, В"), kVoltageRange, QStringLiteral("Фототок I, мкА"),
                kCurrentRange);
  styleChart(chart, palette);
}

}  // namespace plots
