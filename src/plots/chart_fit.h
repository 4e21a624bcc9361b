// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of a plot that have a shorter form for a small plot: its title,
// its axes' titles and its series' legend names. Each is given in both forms;
// the chart shows the full one wherever it fits at the chart's present size
// and the short one elsewhere, so that no text is cut, and chooses again
// whenever the chart is resized.
#pragma once

#include <QString>

class QAbstractAxis;
class QAbstractSeries;
class QChart;

namespace plots {

// A text in its two forms: "Задерживающее напряжение U₀, В" and "U₀, В".
struct FittedText {
  QString full;
  QString brief;
};

void setFittedTitle(QChart& chart, const FittedText& text);
void setFittedTitle(QAbstractAxis& axis, const FittedText& text);
void setFittedName(QAbstractSeries& series, const FittedText& text);
// A legend entry the plot can go without (the measured points, whose
// markers the plot shows), left out where the legend has no room for it.
void setLegendOptional(QAbstractSeries& series);

// The full form of a text set through these, or its text when it has none.
QString fullTitle(const QChart& chart);
QString fullTitle(const QAbstractAxis& axis);
QString fullName(const QAbstractSeries& series);

// The step of a value axis's ticks (a property of the axis), so that a
// small plot labels every second or third of them.
inline constexpr const char* kTickStepProperty = "photoTickStep";

// Chooses each text's form for the chart's present size, with its fonts,
// and from then on after every change of its plot area; on a value axis
// with a tick step too small for its labels, labels every so many ticks.
void fitTexts(QChart& chart);

}  // namespace plots
