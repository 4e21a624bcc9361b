// SPDX-License-Identifier: GPL-3.0-or-later
// The value axes of the journal's plots: ranges that hold every point with a
// margin, rounded to nice ticks, Russian titles and comma decimals.
#pragma once

#include <QString>
#include <initializer_list>
#include <string>
#include <vector>

#include "plots/chart_fit.h"
#include "texts/lexicon.h"

class QChart;
class QValueAxis;

namespace plots {

// A closed range of an axis, in its units.
struct AxisRange {
  double min = 0.0;
  double max = 1.0;
};

// The smallest range that holds `values` (the non-finite left out) and
// `pins` (such as 0), widened by 5 % on each side that no pin bounds.
// Without a finite value it is `fallback`; when everything coincides,
// `fallback` if it holds the value, else a range as wide centred on it.
AxisRange rangeOf(const std::vector<double>& values, std::initializer_list<double> pins,
                  AxisRange fallback);

// A range rounded outward to a step of 1, 2 or 5 times a power of ten,
// with its number of ticks and the decimals its labels need.
struct NiceAxis {
  double min = 0.0;
  double max = 1.0;
  int ticks = 2;
  int decimals = 0;
};

NiceAxis niceAxisOf(AxisRange range);

// Readies a new chart: no animation, a background to its edges, the legend at the bottom with the
// series' own markers, numbers with the lexicon's decimal sign.
void prepareChart(const texts::Lexicon& lexicon, QChart& chart);

// Replaces the chart's axes by a bottom axis titled `xTitle` and a left axis
// titled `yTitle` (each its full form where it fits, see fitTexts) over these
// ranges (rounded by NiceAxisOf), and attaches every series of the chart to
// both.
void setAxes(QChart& chart, const FittedText& xTitle, AxisRange x, const FittedText& yTitle,
             AxisRange y);

// The chart's bottom and left axes, null before SetAxes.
QValueAxis* axisX(const QChart& chart);
QValueAxis* axisY(const QChart& chart);

// Removes every series, axis and error bar of the chart.
void clearChart(QChart& chart);

// The title and axes of a plot with no point (texts::noPointsTitle): "<subject>: <choice>, точек
// нет", or "<subject>: точек нет" when there is no choice to name; "<choice>:
// точек нет" where the subject does not fit.
void setEmptyChart(const texts::Lexicon& lexicon, QChart& chart, const QString& subject,
                   const std::string* choice, const FittedText& xTitle, AxisRange x,
                   const FittedText& yTitle, AxisRange y);

}  // namespace plots
