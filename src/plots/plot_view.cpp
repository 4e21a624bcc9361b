// SPDX-License-Identifier: GPL-3.0-or-later
// The plot view: palette following, context menu and exports.
#include "plots/plot_view.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QtCharts/QChart>

#include "plots/chart_axes.h"
#include "plots/chart_style.h"
#include "plots/plot_export.h"
#include "plots/save_dialog.h"

namespace plots {

// Shows one chart and keeps its look in step with the widget's. The constructor readies the chart
// and styles it once; later palette, style and font changes arrive in changeEvent and lead back to
// restyle. Both menu entries pass through exportAs, which asks for a path and then saves through a
// pointer to savePng or saveSvg.
PlotView::PlotView(const texts::Lexicon& lexicon, const QString& name, QWidget* parent)
    : QChartView(new QChart, parent) {
  setAccessibleName(name);
  setRenderHint(QPainter::Antialiasing);
  setFocusPolicy(Qt::StrongFocus);
  setMinimumSize(320, 200);
  prepareChart(lexicon, *chart());
  restyle();
}

void PlotView::restyle() {
  styleChart(*chart(), palette());
}

bool PlotView::savePng(const QString& path, QString& error) {
  // The ratio is read at each save, so it is that of the screen the view is on now.
  return saveChartPng(*chart(), devicePixelRatioF(), path, error);
}

bool PlotView::saveSvg(const QString& path, QString& error) {
  return saveChartSvg(*chart(), chart()->title(), path, error);
}

void PlotView::exportPng() {
  exportAs(tr("Изображение PNG (*.png)"), QStringLiteral("png"), &PlotView::savePng);
}

void PlotView::exportSvg() {
  exportAs(tr("Рисунок SVG (*.svg)"), QStringLiteral("svg"), &PlotView::saveSvg);
}

void PlotView::changeEvent(QEvent* event) {
  QChartView::changeEvent(event);
  const QEvent::Type type = event->type();
  if (type == QEvent::PaletteChange || type == QEvent::StyleChange ||
      type == QEvent::ApplicationFontChange || type == QEvent::FontChange)
    restyle();
}

void PlotView::contextMenuEvent(QContextMenuEvent* event) {
  // exec() runs its own event loop until the menu closes, so the menu can live on the stack.
  QMenu menu(this);
  menu.addAction(tr("Сохранить график как PNG…"), this, &PlotView::exportPng);
  menu.addAction(tr("Сохранить график как SVG…"), this, &PlotView::exportSvg);
  menu.exec(event->globalPos());
}

void PlotView::exportAs(const QString& filter, const QString& suffix,
                        bool (PlotView::*save)(const QString&, QString&)) {
  const QString title = tr("Сохранить график");
  const QString path = askSavePath(this, title, filter, suffix);
  // An empty path means the dialog was cancelled: no error is shown and saved() is not emitted.
  if (path.isEmpty())
    return;
  QString error;
  if (!(this->*save)(path, error))
    showSaveError(this, title, path, error);
  else
    emit saved(path);
}

}  // namespace plots
