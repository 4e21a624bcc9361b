// SPDX-License-Identifier: GPL-3.0-or-later
// The current-voltage plot.
#include "plots/curve_chart.h"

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

// Rebuilds the current-voltage chart at each call: the old content is cleared, then either a
// group's series or empty axes with the default ranges are put in, and the styling comes last. For
// a group, the marks are first added without points, because their height is that of the rounded
// current axis, which exists only after setAxes. Their voltages do count toward the voltage range,
// so a mark beyond the measured points still falls inside the plot.
constexpr AxisRange kVoltageRange{-5.0, 5.0};
constexpr AxisRange kCurrentRange{0.0, 1.0};

// Keeps the order of the data, which is the order in which the curve's line joins the points;
// nothing is sorted here.
QList<QPointF> pointsOf(const CurvePlotData& data) {
  QList<QPointF> points;
  points.reserve(static_cast<qsizetype>(data.points.size()));
  for (const PlotPoint& p : data.points)
    points.append(QPointF(p.x, p.y));
  return points;
}

// A vertical line at `volts` across the whole current axis.
void setMark(QLineSeries* mark, double volts, const QValueAxis& current) {
  // The axis is read once, so it must already have its final range; a later change of range would
  // not move the ends.
  mark->replace({QPointF(volts, current.min()), QPointF(volts, current.max())});
}

constexpr const char* kVolts = QT_TRANSLATE_NOOP("plots::CurveChart", " В");

// The context has to match the one in the QT_TRANSLATE_NOOP marks, or the lookup misses and the
// source text is returned.
QString text(const char* source) {
  return QCoreApplication::translate("plots::CurveChart", source);
}

FittedText voltageTitle() {
  return {text(QT_TRANSLATE_NOOP("plots::CurveChart", "Напряжение U, В")),
          text(QT_TRANSLATE_NOOP("plots::CurveChart", "U, В"))};
}

FittedText currentTitle() {
  return {text(QT_TRANSLATE_NOOP("plots::CurveChart", "Фототок I, мкА")),
          text(QT_TRANSLATE_NOOP("plots::CurveChart", "I, мкА"))};
}

void fillGroup(QChart& chart, const CurvePlotData& data, const QPalette& palette) {
  const QString group = toolkit::fromUtf8(data.title);
  setFittedTitle(
      chart,
      {text(QT_TRANSLATE_NOOP("plots::CurveChart", "Фототок от напряжения: ")) + group, group});
  const QList<QPointF> points = pointsOf(data);
  if (data.curve)
    addLine(chart, palette, PlotRole::Curve, QString(), points);
  // When even the short names overflow the legend, this entry gives way, while the marks' entries,
  // which carry their values, stay.
  setLegendOptional(*addPoints(chart, palette, PlotRole::Points,
                               text(QT_TRANSLATE_NOOP("plots::CurveChart", "Измерения")), points));
  std::vector<double> volts;
  std::vector<double> currents;
  for (const PlotPoint& p : data.points) {
    volts.push_back(p.x);
    currents.push_back(p.y);
  }
  QLineSeries* saturation = nullptr;
  if (data.saturationShown) {
    volts.push_back(data.saturationVolts);
    const QString shown = toolkit::fromUtf8(data.saturationText) + text(kVolts);
    const FittedText name{
        text(QT_TRANSLATE_NOOP("plots::CurveChart", "Напряжение насыщения: ")) + shown,
        text(QT_TRANSLATE_NOOP("plots::CurveChart", "Насыщение: ")) + shown};
    saturation = addLine(chart, palette, PlotRole::SaturationMark, name.full, {});
    // Keeps both forms on the series, so that fitTexts can switch between them; addLine stored
    // only the plain name.
    setFittedName(*saturation, name);
  }
  QLineSeries* stopping = nullptr;
  if (data.stoppingVolts) {
    volts.push_back(*data.stoppingVolts);
    // U0 as table 1-А's note gives it, with its unit.
    const QString u0 = text(QT_TRANSLATE_NOOP("plots::CurveChart", "U₀ = ")) +
                       toolkit::fromUtf8(data.stoppingText);
    const FittedText name{
        text(QT_TRANSLATE_NOOP("plots::CurveChart", "Задерживающее напряжение: ")) + u0, u0};
    stopping = addLine(chart, palette, PlotRole::StoppingMark, name.full, {});
    setFittedName(*stopping, name);
  }
  // Voltages have no pin and get a margin on both sides: -2 to 8 becomes -2.5 to 8.5 before
  // rounding. Currents are pinned at 0: values from 0.2 to 1 give 0 to 1.05, with no margin below
  // zero.
  setAxes(chart, voltageTitle(), rangeOf(volts, {}, kVoltageRange), currentTitle(),
          rangeOf(currents, {0.0}, kCurrentRange));
  if (saturation)
    setMark(saturation, data.saturationVolts, *axisY(chart));
  if (stopping)
    setMark(stopping, *data.stoppingVolts, *axisY(chart));
}

}  // namespace

void fillCurveChart(const texts::Lexicon& lexicon, QChart& chart, const CurvePlotData* data,
                    const QPalette& palette) {
  clearChart(chart);
  // A group without points is drawn like no group at all, except that the title of the empty chart
  // still names it.
  if (data && !data->points.empty()) {
    fillGroup(chart, *data, palette);
    styleChart(chart, palette);
    return;
  }
  setEmptyChart(
      lexicon, chart, text(QT_TRANSLATE_NOOP("plots::CurveChart", "Фототок от напряжения")),
      data ? &data->title : nullptr, voltageTitle(), kVoltageRange, currentTitle(), kCurrentRange);
  // Comes after setEmptyChart, since styling reaches only axes that are already attached.
  styleChart(chart, palette);
}

}  // namespace plots
