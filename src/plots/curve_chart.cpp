// SPDX-License-Identifier: GPL-3.0-or-later
// The current-voltage plot.
#include "plots/curve_chart.h"

#include <QCoreApplication>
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
  chart.setTitle(QCoreApplication::translate("plots::CurveChart", "Фототок от напряжения: ") +
                 toolkit::fromUtf8(data.title));
  const QList<QPointF> points = pointsOf(data);
  addLine(chart, palette, PlotRole::Curve, QString(), points);
  addPoints(chart, palette, PlotRole::Points,
            QCoreApplication::translate("plots::CurveChart", "Измерения"), points);
  std::vector<double> volts;
  std::vector<double> currents;
  for (const PlotPoint& p : data.points) {
    volts.push_back(p.x);
    currents.push_back(p.y);
  }
  volts.push_back(data.saturationVolts);
  QLineSeries* saturation =
      addLine(chart, palette, PlotRole::SaturationMark,
              QCoreApplication::translate("plots::CurveChart", "Насыщение: ") +
                  toolkit::fromUtf8(data.saturationText) +
                  QCoreApplication::translate("plots::CurveChart", " В"),
              {});
  QLineSeries* stopping = nullptr;
  if (data.stoppingVolts) {
    volts.push_back(*data.stoppingVolts);
    stopping = addLine(chart, palette, PlotRole::StoppingMark,
                       QCoreApplication::translate("plots::CurveChart", "Запирание: U₀ = ") +
                           toolkit::fromUtf8(data.stoppingText),
                       {});
  }
  setAxes(chart, QCoreApplication::translate("plots::CurveChart", "Напряжение U, В"),
          rangeOf(volts, {}, kVoltageRange),
          QCoreApplication::translate("plots::CurveChart", "Фототок I, мкА"),
          rangeOf(currents, {0.0}, kCurrentRange));
  setMark(saturation, data.saturationVolts, *axisY(chart));
  if (stopping)
    setMark(stopping, *data.stoppingVolts, *axisY(chart));
}

}  // namespace

void fillCurveChart(const texts::Lexicon& lexicon, QChart& chart, const CurvePlotData* data,
                    const QPalette& palette) {
  clearChart(chart);
  if (data && !data->points.empty()) {
    fillGroup(chart, *data, palette);
    styleChart(chart, palette);
    return;
  }
  setEmptyChart(lexicon, chart,
                QCoreApplication::translate("plots::CurveChart", "Фототок от напряжения"),
                data ? &data->title : nullptr,
                QCoreApplication::translate("plots::CurveChart", "Напряжение U, В"), kVoltageRange,
                QCoreApplication::translate("plots::CurveChart", "Фототок I, мкА"), kCurrentRange);
  styleChart(chart, palette);
}

}  // namespace plots
