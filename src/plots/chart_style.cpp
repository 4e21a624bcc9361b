// SPDX-License-Identifier: GPL-3.0-or-later
// Pens, brushes, markers and fonts of the plots by palette and role.
#include "plots/chart_style.h"

#include <QApplication>
#include <QPen>
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>

#include "plots/chart_fit.h"
#include "plots/error_bars_item.h"

namespace plots {
namespace {

// Colours a whole chart from one palette and gives each series its look from a role kept on the
// series itself as a dynamic property. setRole writes that property and roleOf reads it back, so
// the role has to be set before styleSeries or styleChart runs. styleChart goes through the
// background, title, legend, axes, series and error bars, and fits the texts last, because their
// widths depend on the fonts it has just set. It can run again with another palette, since no
// colour is derived from the chart's earlier look.
constexpr const char* kRoleProperty = "plotRole";
constexpr qreal kMarkerSize = 9.0;
constexpr qreal kThresholdMarkerSize = 15.0;

// `a` moved toward `b` by `t` (0 gives a, 1 gives b).
QColor mixed(const QColor& a, const QColor& b, qreal t) {
  // Each channel is interpolated on its own: black toward white by 0.35 gives 0.35 in all three, a
  // dark grey. Alpha is not carried over, so the result is opaque. `t` has to stay within 0 to 1,
  // or a channel may leave the range of fromRgbF.
  return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                          static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                          static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// Flat caps end each dash at its own length; QPen's default square caps would lengthen every dash
// by the pen's width and narrow the gaps.
QPen linePen(const QColor& color, qreal width, Qt::PenStyle style) {
  QPen pen(color, width, style, Qt::FlatCap, Qt::RoundJoin);
  // A width that is not cosmetic scales with the painter's transform, so a line keeps its
  // proportion to the plot in a larger target.
  pen.setCosmetic(false);
  return pen;
}

void styleScatter(QScatterSeries& s, QScatterSeries::MarkerShape shape, const QColor& fill,
                  const QColor& outline, qreal size) {
  s.setMarkerShape(shape);
  s.setMarkerSize(size);
  s.setBrush(fill);
  s.setPen(QPen(outline, 1.0));
}

}  // namespace

void styleSeries(QAbstractSeries& series, const QPalette& palette) {
  const QColor text = palette.color(QPalette::WindowText);
  const QColor base = palette.color(QPalette::Base);
  const QColor accent = palette.color(QPalette::Highlight);
  const PlotRole role = roleOf(series);
  auto* scatter = qobject_cast<QScatterSeries*>(&series);
  auto* line = qobject_cast<QLineSeries*>(&series);
  // A role acts only on the kind of series it suits: for the other kind the cast is null and the
  // series keeps its look.
  switch (role) {
    case PlotRole::Points:
      if (scatter)
        styleScatter(*scatter, QScatterSeries::MarkerShapeCircle, text, text, kMarkerSize);
      break;
    case PlotRole::SaturationRate:
      if (scatter)
        styleScatter(*scatter, QScatterSeries::MarkerShapeRectangle, text, text, kMarkerSize);
      break;
    case PlotRole::StoppingPoints:
      if (scatter)
        styleScatter(*scatter, QScatterSeries::MarkerShapeTriangle, text, text, kMarkerSize + 2);
      break;
    // Filled with the plot area's own background colour, so the triangle looks hollow yet still
    // covers a line that passes under it.
    case PlotRole::OutOfFit:
      if (scatter)
        styleScatter(*scatter, QScatterSeries::MarkerShapeTriangle, base, text, kMarkerSize + 2);
      break;
    case PlotRole::Threshold:
      if (scatter)
        styleScatter(*scatter, QScatterSeries::MarkerShapeStar, accent, text, kThresholdMarkerSize);
      break;
    case PlotRole::Curve:
      if (line)
        line->setPen(linePen(mixed(text, base, 0.35), 1.0, Qt::SolidLine));
      break;
    case PlotRole::Fit:
      if (line)
        line->setPen(linePen(accent, 2.0, Qt::SolidLine));
      break;
    case PlotRole::SaturationMark:
      if (line)
        line->setPen(linePen(text, 1.5, Qt::DashLine));
      break;
    case PlotRole::StoppingMark:
      if (line)
        line->setPen(linePen(text, 1.5, Qt::DashDotLine));
      break;
  }
}

namespace {

void styleAxis(QAbstractAxis& axis, const QPalette& palette, const QFont& font) {
  const QColor text = palette.color(QPalette::WindowText);
  const QColor base = palette.color(QPalette::Base);
  axis.setLabelsColor(text);
  axis.setLabelsFont(font);
  axis.setTitleBrush(text);
  QFont titleFont = font;
  titleFont.setBold(true);
  axis.setTitleFont(titleFont);
  axis.setLinePen(QPen(text, 1.0));
  // Mixed from the background's side: white toward black by 0.22 gives 0.78 per channel, a light
  // grey, and a dark scheme gives a dark one.
  axis.setGridLinePen(QPen(mixed(base, text, 0.22), 1.0));
  axis.setMinorGridLinePen(QPen(mixed(base, text, 0.1), 1.0));
}

}  // namespace

void setRole(QAbstractSeries& series, PlotRole role) {
  // Only stores the role; the look changes at the next styleSeries or styleChart.
  series.setProperty(kRoleProperty, static_cast<int>(role));
}

PlotRole roleOf(const QAbstractSeries& series) {
  // A series without a role has an invalid property, which toInt turns into 0, the value of
  // PlotRole::Points. Another enumerator put first would change that default.
  return static_cast<PlotRole>(series.property(kRoleProperty).toInt());
}

void styleChart(QChart& chart, const QPalette& palette) {
  const QFont font = QApplication::font();
  const QColor text = palette.color(QPalette::WindowText);
  chart.setBackgroundBrush(palette.color(QPalette::Window));
  chart.setBackgroundPen(Qt::NoPen);
  chart.setPlotAreaBackgroundBrush(palette.color(QPalette::Base));
  chart.setPlotAreaBackgroundPen(QPen(text, 1.0));
  chart.setPlotAreaBackgroundVisible(true);
  chart.setTitleBrush(text);
  chart.setTitleFont(font);
  chart.legend()->setLabelColor(text);
  chart.legend()->setFont(font);
  // Only axes already attached are reached, so the chart's axes have to be set before this runs.
  for (QAbstractAxis* axis : chart.axes()) {
    styleAxis(*axis, palette, font);
  }
  for (QAbstractSeries* series : chart.series()) {
    styleSeries(*series, palette);
  }
  // Uses find rather than of, so a chart without error bars does not get an empty item.
  if (ErrorBarsItem* bars = ErrorBarsItem::find(chart))
    bars->setPen(errorBarPen(palette));
  // With the fonts set: each text in the form that fits.
  fitTexts(chart);
}

QPen errorBarPen(const QPalette& palette) {
  return QPen(palette.color(QPalette::WindowText), 1.5, Qt::SolidLine, Qt::FlatCap);
}

QPalette paperPalette() {
  // The two colours are the button's and the window's, not text and background; the other roles
  // are derived from them, so those the plots read are set one by one below.
  QPalette paper(Qt::black, Qt::white);
  paper.setColor(QPalette::Base, Qt::white);
  paper.setColor(QPalette::WindowText, Qt::black);
  paper.setColor(QPalette::Text, Qt::black);
  paper.setColor(QPalette::Highlight, QColor(0x1f, 0x4e, 0x9c));
  return paper;
}

}  // namespace plots
