// SPDX-License-Identifier: GPL-3.0-or-later
// The look of the journal's plots, taken from a palette so that a plot
// follows the window's light or dark scheme (and paper's white in the
// report). Each series carries a role; points differ by marker shape and
// lines by dash pattern, so nothing depends on telling colours apart.
#pragma once

#include <QPalette>

class QChart;
class QAbstractSeries;
class QPen;

namespace plots {

enum class PlotRole {
  Points,          // measured points, filled circles
  Curve,           // the thin line joining a curve's points
  SaturationRate,  // saturation currents, squares
  StoppingPoints,  // stopping voltages, triangles, with error bars
  OutOfFit,        // stopping voltages left out of the fit, hollow triangles
  Fit,             // a fitted line, solid and wide
  SaturationMark,  // the saturation voltage, dashed
  StoppingMark,    // the stopping voltage, dash-dotted
  Threshold,       // the threshold frequency, a star
};

// Marks `series` with its role for StyleChart, and reads it back.
void setRole(QAbstractSeries& series, PlotRole role);
PlotRole roleOf(const QAbstractSeries& series);

// Sets the chart's background, plot area, title, axes, grid and legend from
// `palette` and the application's font, and every series' pen, brush and
// marker from its role; error bars drawn over the chart take the points' pen.
void styleChart(QChart& chart, const QPalette& palette);

// Sets one series' pen, brush and marker from its role in `palette`.
void styleSeries(QAbstractSeries& series, const QPalette& palette);

// The pen of the error bars in `palette`.
QPen errorBarPen(const QPalette& palette);

// The palette of a printed page: black on white, whatever the screen's.
QPalette paperPalette();

}  // namespace plots
