// SPDX-License-Identifier: GPL-3.0-or-later
// Axis ranges, titles and number format of the plots.
#include "plots/chart_axes.h"

#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QLocale>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>

#include "plots/error_bars_item.h"
#include "texts/journal_tables.h"
#include "texts/translation.h"
#include "toolkit/qt_text.h"

namespace plots {
namespace {

// Picks round limits and tick steps for the plots' axes and puts them on a chart with titles and
// localized numbers. rangeOf turns data into a range with margins, and setAxes widens such a range
// to whole steps through niceAxisOf while building each axis. Series have to be in the chart
// before setAxes runs, because it attaches those it finds there.
constexpr double kMargin = 0.05;
// About this many intervals between ticks; the nice step gives 3 to 12.
constexpr double kAimedIntervals = 6.0;

// Null when there is no axis in that direction or the first one is not a value axis.
QValueAxis* axisAt(const QChart& chart, Qt::Orientation orientation) {
  const QList<QAbstractAxis*> axes = chart.axes(orientation);
  return axes.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(axes.front());
}

// The decimals that write `step` exactly (up to six).
int decimalsOf(double step) {
  for (int decimals = 0; decimals < 6; ++decimals) {
    const double scaled = step * std::pow(10.0, decimals);
    // The tolerance is relative because powers of ten are not exact in binary. A step of 0.02
    // scales to 0.02, 0.2 and then 2, giving two decimals.
    if (std::abs(scaled - std::nearbyint(scaled)) < 1e-9 * scaled)
      return decimals;
  }
  return 6;
}

QValueAxis* newAxis(const FittedText& title, AxisRange range) {
  const NiceAxis nice = niceAxisOf(range);
  auto* axis = new QValueAxis;
  setFittedTitle(*axis, title);
  axis->setRange(nice.min, nice.max);
  axis->setTickCount(nice.ticks);
  // For fitTexts: every so many of these ticks is labelled on a small plot.
  axis->setProperty(kTickStepProperty, (nice.max - nice.min) / std::max(1, nice.ticks - 1));
  // Only %1 is replaced here, so two decimals give the printf format %.2f.
  axis->setLabelFormat(QStringLiteral("%.%1f").arg(nice.decimals));
  return axis;
}

}  // namespace

AxisRange rangeOf(const std::vector<double>& values, std::initializer_list<double> pins,
                  AxisRange fallback) {
  bool any = false;
  double low = 0.0;
  double high = 0.0;
  // The first finite value replaces both zero seeds; without the flag, all-positive data would
  // always stretch down to 0. NaN and infinities are skipped.
  const auto hold = [&](double v) {
    if (!std::isfinite(v))
      return;
    low = any ? std::min(low, v) : v;
    high = any ? std::max(high, v) : v;
    any = true;
  };
  std::for_each(values.begin(), values.end(), hold);
  if (!any)
    return fallback;
  // Pins join after the check for data, so pins alone cannot make a range. Values 0.2 and 1 with a
  // pin at 0 give 0 to 1.05: the pinned end gets no margin.
  std::for_each(pins.begin(), pins.end(), hold);
  if (high == low) {
    if (fallback.min <= low && low <= fallback.max)
      return fallback;
    // A single value outside the fallback is centred in a range of the fallback's width: 12 with a
    // fallback of 0 to 10 gives 7 to 17.
    const double half = (fallback.max - fallback.min) / 2.0;
    return {low - half, low + half};
  }
  const auto pinned = [&pins](double v) {
    // Exact comparison works because low and high are unchanged copies of values or pins.
    return std::find(pins.begin(), pins.end(), v) != pins.end();
  };
  const double margin = (high - low) * kMargin;
  return {pinned(low) ? low : low - margin, pinned(high) ? high : high + margin};
}

NiceAxis niceAxisOf(AxisRange range) {
  // An empty or reversed range counts as 1 wide, since the logarithm below needs a positive
  // number.
  const double span = range.max > range.min ? range.max - range.min : 1.0;
  const double raw = span / kAimedIntervals;
  const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  const double norm = raw / magnitude;
  // Rounds the raw step up to 1, 2, 5 or 10 times a power of ten. For 0 to 1.05, raw is 0.175 and
  // norm 1.75, so the step is 0.2 and the axis runs from 0 to 1.2 with 7 ticks.
  const double step = (norm <= 1.0   ? 1.0
                       : norm <= 2.0 ? 2.0
                       : norm <= 5.0 ? 5.0
                                     : 10.0) *
                      magnitude;
  // The slack of a billionth of a step keeps a limit already on a tick from gaining an extra
  // interval through rounding error.
  const double low = std::floor(range.min / step + 1e-9) * step;
  const double high = std::ceil(range.max / step - 1e-9) * step;
  // Rounded before the cast, which would otherwise cut a quotient just under a whole number down
  // by one.
  const int ticks = static_cast<int>(std::nearbyint((high - low) / step)) + 1;
  return {low, high, std::max(ticks, 2), decimalsOf(step)};
}

void prepareChart(const texts::Lexicon& lexicon, QChart& chart) {
  chart.setAnimationOptions(QChart::NoAnimation);
  chart.setBackgroundRoundness(0);
  // The background covers the whole chart, so an exported picture has no
  // transparent frame.
  chart.layout()->setContentsMargins(0, 0, 0, 0);
  chart.legend()->setAlignment(Qt::AlignBottom);
  chart.legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
  // The axes' numbers in the lexicon's language, as the tables write theirs:
  // comma decimals in Russian, point decimals in English.
  QLocale numbers = lexicon.decimalSign() == "," ? QLocale(QLocale::Russian, QLocale::Russia)
                                                 : QLocale(QLocale::English, QLocale::UnitedStates);
  numbers.setNumberOptions(QLocale::OmitGroupSeparator);
  chart.setLocale(numbers);
  // Without this the axes would ignore the locale set above.
  chart.setLocalizeNumbers(true);
}

void setAxes(QChart& chart, const FittedText& xTitle, AxisRange x, const FittedText& yTitle,
             AxisRange y) {
  for (QAbstractAxis* axis : chart.axes()) {
    // removeAxis hands ownership back to the caller, hence the delete.
    chart.removeAxis(axis);
    delete axis;
  }
  QValueAxis* axisX = newAxis(xTitle, x);
  QValueAxis* axisY = newAxis(yTitle, y);
  // The chart takes ownership of the axes here, and they must belong to it before a series can
  // attach to them.
  chart.addAxis(axisX, Qt::AlignBottom);
  chart.addAxis(axisY, Qt::AlignLeft);
  for (QAbstractSeries* series : chart.series()) {
    series->attachAxis(axisX);
    series->attachAxis(axisY);
  }
}

QValueAxis* axisX(const QChart& chart) {
  return axisAt(chart, Qt::Horizontal);
}

QValueAxis* axisY(const QChart& chart) {
  return axisAt(chart, Qt::Vertical);
}

void clearChart(QChart& chart) {
  // This also deletes the series, so pointers to them kept elsewhere dangle afterwards.
  chart.removeAllSeries();
  for (QAbstractAxis* axis : chart.axes()) {
    chart.removeAxis(axis);
    delete axis;
  }
  // The error bars are an item of their own, not a series, so removing the series leaves them in
  // place.
  if (ErrorBarsItem* bars = ErrorBarsItem::find(chart))
    bars->setBars(nullptr, {});
}

void setEmptyChart(const texts::Lexicon& lexicon, QChart& chart, const QString& subject,
                   const std::string* choice, const FittedText& xTitle, AxisRange x,
                   const FittedText& yTitle, AxisRange y) {
  const QString full =
      toolkit::fromUtf8(texts::noPointsTitle(lexicon, subject.toStdString(), choice));
  // Short: "<choice>: точек нет".
  const QString brief =
      choice ? toolkit::fromUtf8(texts::noPointsTitle(lexicon, *choice, nullptr)) : full;
  // Series already in the chart stay and are attached to the new axes; clearChart is what removes
  // them.
  setFittedTitle(chart, {full, brief});
  setAxes(chart, xTitle, x, yTitle, y);
}

}  // namespace plots
