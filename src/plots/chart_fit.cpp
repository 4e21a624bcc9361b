// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing the full or the short form of a plot's texts by the room they
// have.
#include "plots/chart_fit.h"

#include <QFontMetricsF>
#include <QVariant>
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QAbstractSeries>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QValueAxis>
#include <cmath>

namespace plots {
namespace {

constexpr const char* kFull = "photoFullText";
constexpr const char* kBrief = "photoBriefText";
constexpr const char* kFitting = "photoFitsTexts";
constexpr const char* kOptional = "photoLegendOptional";
// What a legend entry takes beside its text, in heights of its font: the
// marker and the gaps around it; and the legend's margins, in the same.
constexpr qreal kEntryExtra = 3.0;
constexpr qreal kLegendMargins = 2.0;
// The room a tick's label wants along its axis: on a vertical axis this
// many heights of its font, on a horizontal one its width and this many
// heights more.
constexpr qreal kVerticalLabelRoom = 2.5;
constexpr qreal kHorizontalLabelGap = 1.5;
// The chart title's margins, in heights of its font.
constexpr qreal kTitleMargins = 1.0;

void remember(QObject& object, const FittedText& text) {
  object.setProperty(kFull, text.full);
  object.setProperty(kBrief, text.brief);
}

bool fitted(const QObject& object) {
  return object.property(kFull).isValid();
}

QString formOf(const QObject& object, bool full) {
  return object.property(full ? kFull : kBrief).toString();
}

qreal widthOf(const QFont& font, const QString& text) {
  return QFontMetricsF(font).horizontalAdvance(text);
}

bool optional(const QAbstractSeries& series) {
  return series.property(kOptional).toBool();
}

// Whether the legend's entries fit in one row with their full names or
// their short ones, with the entries a plot can go without or without them.
bool legendFits(const QChart& chart, bool full, bool withOptional) {
  const QLegend* legend = chart.legend();
  if (!legend->isVisible())
    return true;
  const QFontMetricsF metrics(legend->font());
  qreal needed = kLegendMargins * metrics.height();
  // A series without a name has no entry (see addLine).
  for (const QAbstractSeries* series : chart.series()) {
    const QString name = fitted(*series) ? formOf(*series, full) : series->name();
    if (!name.isEmpty() && (withOptional || !optional(*series)))
      needed += metrics.horizontalAdvance(name) + kEntryExtra * metrics.height();
  }
  // The legend under the plot spans the chart inside its margins.
  const QMargins margins = chart.margins();
  return needed <= chart.size().width() - margins.left() - margins.right();
}

// Labels every so many of the axis's ticks that its labels have room.
void fitTicks(QValueAxis& axis, qreal room) {
  const double step = axis.property(kTickStepProperty).toDouble();
  if (!(step > 0.0) || room <= 0.0)
    return;
  const QFontMetricsF metrics(axis.labelsFont());
  const int decimals = std::max(0, static_cast<int>(std::ceil(-std::log10(step) - 1e-9)));
  const qreal label =
      axis.orientation() == Qt::Vertical
          ? kVerticalLabelRoom * metrics.height()
          : std::max(metrics.horizontalAdvance(QString::number(axis.min(), 'f', decimals)),
                     metrics.horizontalAdvance(QString::number(axis.max(), 'f', decimals))) +
                kHorizontalLabelGap * metrics.height();
  const int steps = static_cast<int>(std::lround((axis.max() - axis.min()) / step));
  int every = 1;
  while (every < steps && (axis.max() - axis.min()) / (step * every) * label > room)
    ++every;
  if (every == 1) {
    if (axis.tickType() != QValueAxis::TicksFixed)
      axis.setTickType(QValueAxis::TicksFixed);
    return;
  }
  if (axis.tickType() != QValueAxis::TicksDynamic || axis.tickInterval() != step * every) {
    axis.setTickAnchor(axis.min());
    axis.setTickInterval(step * every);
    axis.setTickType(QValueAxis::TicksDynamic);
  }
}

}  // namespace

void setFittedTitle(QChart& chart, const FittedText& text) {
  remember(chart, text);
  chart.setTitle(text.full);
}

void setFittedTitle(QAbstractAxis& axis, const FittedText& text) {
  remember(axis, text);
  axis.setTitleText(text.full);
}

void setFittedName(QAbstractSeries& series, const FittedText& text) {
  remember(series, text);
  series.setName(text.full);
}

void setLegendOptional(QAbstractSeries& series) {
  series.setProperty(kOptional, true);
}

QString fullTitle(const QChart& chart) {
  return fitted(chart) ? formOf(chart, true) : chart.title();
}

QString fullTitle(const QAbstractAxis& axis) {
  return fitted(axis) ? formOf(axis, true) : axis.titleText();
}

QString fullName(const QAbstractSeries& series) {
  return fitted(series) ? formOf(series, true) : series.name();
}

void fitTexts(QChart& chart) {
  if (!chart.property(kFitting).toBool()) {
    chart.setProperty(kFitting, true);
    QObject::connect(&chart, &QChart::plotAreaChanged, &chart, [&chart] { fitTexts(chart); });
  }
  const QRectF area = chart.plotArea();
  if (fitted(chart)) {
    const QFont font = chart.titleFont();
    const qreal room = chart.size().width() - kTitleMargins * QFontMetricsF(font).height();
    const QString title = formOf(chart, widthOf(font, formOf(chart, true)) <= room);
    if (chart.title() != title)
      chart.setTitle(title);
  }
  for (QAbstractAxis* axis : chart.axes()) {
    const qreal room = axis->orientation() == Qt::Vertical ? area.height() : area.width();
    if (auto* values = qobject_cast<QValueAxis*>(axis))
      fitTicks(*values, room);
    if (!fitted(*axis))
      continue;
    const QString title = formOf(*axis, widthOf(axis->titleFont(), formOf(*axis, true)) <= room);
    if (axis->titleText() != title)
      axis->setTitleText(title);
  }
  // The full names, else the short ones, else the short ones without the
  // entries the plot can go without.
  const bool full = legendFits(chart, true, true);
  const bool all = full || legendFits(chart, false, true);
  for (QAbstractSeries* series : chart.series()) {
    if (fitted(*series) && series->name() != formOf(*series, full))
      series->setName(formOf(*series, full));
    if (optional(*series) && !series->name().isEmpty()) {
      for (QLegendMarker* marker : chart.legend()->markers(series))
        marker->setVisible(all);
    }
  }
}

}  // namespace plots
