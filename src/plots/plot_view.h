// SPDX-License-Identifier: GPL-3.0-or-later
// A journal plot on screen: a chart view that keeps its chart in the
// window's palette, and offers the plot alone as PNG or SVG from its
// context menu.
#pragma once

#include <QtCharts/QChartView>

#include "texts/lexicon.h"

namespace plots {

class PlotView : public QChartView {
  Q_OBJECT

 public:
  // A view of an empty chart, readied for the plots; `name` is what a screen
  // reader says for it (e.g. "График 1-2").
  // Its numbers are in `lexicon`'s language.
  PlotView(const texts::Lexicon& lexicon, const QString& name, QWidget* parent = nullptr);

  // Restyles the chart from the palette (at a change of the palette).
  void restyle();

  // Save the plot as it is on screen at the view's size (PNG at the
  // screen's pixel ratio); false with a reason in `error` on failure.
  bool savePng(const QString& path, QString& error);
  bool saveSvg(const QString& path, QString& error);

  // Ask for a file name and save, showing any failure.
  void exportPng();
  void exportSvg();

 signals:
  // exportPng() or exportSvg() wrote the plot to `path`.
  void saved(const QString& path);

 protected:
  void changeEvent(QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void exportAs(const QString& filter, const QString& suffix,
                bool (PlotView::*save)(const QString&, QString&));
};

}  // namespace plots
