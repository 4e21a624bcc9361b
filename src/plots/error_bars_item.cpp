// SPDX-License-Identifier: GPL-3.0-or-later
// Error bars painted over the plot area by mapping their ends through the
// chart's axes at every paint, so a new layout or range never leaves them
// behind.
#include "plots/error_bars_item.h"

#include <QPainter>
#include <QtCharts/QAbstractSeries>
#include <QtCharts/QChart>

namespace plots {
namespace {

// Half the width of a bar's caps, in the chart's pixels.
constexpr qreal kCapHalfWidth = 4.0;
// Above the series, so the bars stay visible through the markers' gaps.
constexpr qreal kZValue = 10.0;

}  // namespace

ErrorBarsItem::ErrorBarsItem(QChart* chart) : QGraphicsObject(chart), chart_(chart) {
  setZValue(kZValue);
  connect(chart, &QChart::plotAreaChanged, this, &ErrorBarsItem::plotAreaChanged);
}

void ErrorBarsItem::setBars(QAbstractSeries* series, QList<ErrorBar> bars) {
  series_ = series;
  bars_ = std::move(bars);
  update();
}

void ErrorBarsItem::setPen(const QPen& pen) {
  pen_ = pen;
  update();
}

QRectF ErrorBarsItem::boundingRect() const {
  return chart_->plotArea().adjusted(-kCapHalfWidth, -kCapHalfWidth, kCapHalfWidth, kCapHalfWidth);
}

void ErrorBarsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  if (!series_ || series_->chart() != chart_ || bars_.isEmpty())
    return;
  painter->save();
  painter->setClipRect(boundingRect());
  painter->setPen(pen_);
  painter->setRenderHint(QPainter::Antialiasing);
  for (const ErrorBar& bar : bars_) {
    const QPointF low = chart_->mapToPosition(QPointF(bar.x, bar.lower), series_);
    const QPointF high = chart_->mapToPosition(QPointF(bar.x, bar.upper), series_);
    painter->drawLine(low, high);
    painter->drawLine(low - QPointF(kCapHalfWidth, 0), low + QPointF(kCapHalfWidth, 0));
    painter->drawLine(high - QPointF(kCapHalfWidth, 0), high + QPointF(kCapHalfWidth, 0));
  }
  painter->restore();
}

ErrorBarsItem* ErrorBarsItem::find(const QChart& chart) {
  for (QGraphicsItem* item : chart.childItems()) {
    if (auto* bars = dynamic_cast<ErrorBarsItem*>(item))
      return bars;
  }
  return nullptr;
}

ErrorBarsItem* ErrorBarsItem::of(QChart& chart) {
  ErrorBarsItem* bars = find(chart);
  return bars ? bars : new ErrorBarsItem(&chart);
}

void ErrorBarsItem::plotAreaChanged() {
  prepareGeometryChange();
  update();
}

}  // namespace plots
