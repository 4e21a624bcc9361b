// SPDX-License-Identifier: GPL-3.0-or-later
// Adding the plots' series to a chart: lines and point sets with their role
// and legend name.
#pragma once

#include <QList>
#include <QPalette>
#include <QPointF>
#include <QString>

#include "plots/chart_style.h"
#include "toolkit/qt_text.h"

class QChart;
class QLineSeries;
class QScatterSeries;

namespace plots {

// A line through `points` named `name` in the legend (an empty name keeps it
// out of the legend), styled for its role in `palette` before it gets its
// points, so that a thousand markers are laid out once, not once per style.
QLineSeries* addLine(QChart& chart, const QPalette& palette, PlotRole role, const QString& name,
                     const QList<QPointF>& points);

// Points drawn as markers, named `name` in the legend, styled likewise.
QScatterSeries* addPoints(QChart& chart, const QPalette& palette, PlotRole role,
                          const QString& name, const QList<QPointF>& points);

}  // namespace plots
