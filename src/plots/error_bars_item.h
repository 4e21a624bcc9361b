// SPDX-License-Identifier: GPL-3.0-or-later
// Vertical error bars drawn over a chart's plot area, one per interval, in
// the coordinates of a series' axes: Qt Charts has no error-bar series. As an
// item of the chart's scene it shows on screen, in exports and in print.
#pragma once

#include <QGraphicsObject>
#include <QList>
#include <QPen>
#include <QPointer>

class QChart;
class QAbstractSeries;

namespace plots {

// One bar: at `x`, from `lower` to `upper`, in the series' axis units.
struct ErrorBar {
  double x = 0.0;
  double lower = 0.0;
  double upper = 0.0;
  friend bool operator==(const ErrorBar&, const ErrorBar&) = default;
};

class ErrorBarsItem : public QGraphicsObject {
  Q_OBJECT

 public:
  // An item over `chart`'s plot area, owned by the chart.
  explicit ErrorBarsItem(QChart* chart);

  // The bars to draw, mapped through `series`' axes.
  void setBars(QAbstractSeries* series, QList<ErrorBar> bars);
  const QList<ErrorBar>& bars() const { return bars_; }
  void setPen(const QPen& pen);

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

  // The chart's error bars: null when it has none; made on first use.
  static ErrorBarsItem* find(const QChart& chart);
  static ErrorBarsItem* of(QChart& chart);

 private:
  void plotAreaChanged();

  QChart* chart_;
  QPointer<QAbstractSeries> series_;
  QList<ErrorBar> bars_;
  QPen pen_;
};

}  // namespace plots
