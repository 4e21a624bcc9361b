// SPDX-License-Identifier: GPL-3.0-or-later
// Series of the plots with their role, name and legend entry.
#include "plots/chart_series.h"

#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>

namespace plots {
namespace {

// Builds line and scatter series through one template, so both kinds go through the same order of
// steps. The role is set before styleSeries, which reads it back to pick the look. The chart owns
// the series after addSeries; the returned pointer is for further filling.
template <typename Series>
Series* added(QChart& chart, const QPalette& palette, PlotRole role, const QString& name,
              const QList<QPointF>& points) {
  auto* series = new Series;
  series->setName(name);
  setRole(*series, role);
  styleSeries(*series, palette);
  series->replace(points);
  chart.addSeries(series);
  // Legend markers exist only once the series is in the chart, so hiding them has to follow
  // addSeries.
  if (name.isEmpty()) {
    for (QLegendMarker* marker : chart.legend()->markers(series))
      marker->setVisible(false);
  }
  return series;
}

}  // namespace

QLineSeries* addLine(QChart& chart, const QPalette& palette, PlotRole role, const QString& name,
                     const QList<QPointF>& points) {
  return added<QLineSeries>(chart, palette, role, name, points);
}

QScatterSeries* addPoints(QChart& chart, const QPalette& palette, PlotRole role,
                          const QString& name, const QList<QPointF>& points) {
  return added<QScatterSeries>(chart, palette, role, name, points);
}

}  // namespace plots
