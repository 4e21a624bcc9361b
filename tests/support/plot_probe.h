// SPDX-License-Identifier: GPL-3.0-or-later
// Reading back what a plot draws: the points of its series by role and its
// error bars.
#pragma once

#include <QList>
#include <QPointF>
#include <QtCharts/QChart>
#include <QtCharts/QXYSeries>

#include "plots/chart_fit.h"
#include "plots/chart_style.h"

namespace plots_test {

// The series of `chart` with `role`.
inline QList<QXYSeries*> seriesOf(const QChart& chart, plots::PlotRole role) {
  QList<QXYSeries*> found;
  for (QAbstractSeries* s : chart.series()) {
    if (plots::roleOf(*s) == role)
      found.append(qobject_cast<QXYSeries*>(s));
  }
  return found;
}

// The points of the one series with `role`; empty when there is none.
inline QList<QPointF> pointsOf(const QChart& chart, plots::PlotRole role) {
  const QList<QXYSeries*> found = seriesOf(chart, role);
  return found.size() == 1 ? found.front()->points() : QList<QPointF>();
}

// The legend name of the one series with `role`.
inline QString nameOf(const QChart& chart, plots::PlotRole role) {
  const QList<QXYSeries*> found = seriesOf(chart, role);
  return found.size() == 1 ? found.front()->name() : QString();
}

// The full legend name of the one series with `role`, whichever form the
// plot's size shows (plots::fitTexts).
inline QString fullNameOf(const QChart& chart, plots::PlotRole role) {
  const QList<QXYSeries*> found = seriesOf(chart, role);
  return found.size() == 1 ? plots::fullName(*found.front()) : QString();
}

}  // namespace plots_test
