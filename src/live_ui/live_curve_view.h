// SPDX-License-Identifier: GPL-3.0-or-later
// The live current-voltage curve on screen: painted straight from its plot's
// numbers (no chart objects to rebuild), so that it can follow the slider
// at every tick.
#pragma once

#include <QWidget>

#include "live_curve/live_plot.h"
#include "texts/lexicon.h"

namespace live_ui {

// Points where the slider has been, the recorded points as rings over them
// and the slider's place as a diamond, over the rheostat's whole voltage
// and a current axis that holds them. To a screen reader it is a graphic
// named "Характеристика" whose description says the curve in words.
class LiveCurveView : public QWidget {
  Q_OBJECT

 public:
  explicit LiveCurveView(const texts::Lexicon& lexicon, QWidget* parent = nullptr);

  // Shows `plot` (repainting once).
  void show(const live::LivePlot& plot);
  const live::LivePlot& plot() const { return plot_; }

  // Where a point in volts and microamperes is painted, in the view's pixels.
  QPointF pixelOf(const plots::PlotPoint& point) const;
  // The rectangle of the axes.
  QRectF plotArea() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString number(double value, int decimals) const;

  const texts::Lexicon& lexicon_;
  live::LivePlot plot_;
};

}  // namespace live_ui
