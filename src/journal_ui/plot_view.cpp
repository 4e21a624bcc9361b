// The plot view: palette following, context menu and exports.
#include "journal_ui/plot_view.h"

#include <QContextMenuEvent>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QtCharts/QChart>

#include "journal_ui/chart_axes.h"
#include "journal_ui/chart_style.h"
#include "journal_ui/plot_export.h"

namespace journal_ui {

// Shows a chart whose colours follow the palette and which can be saved as a picture. The
// constructor prepares the chart and styles it once; after that changeEvent() calls restyle()
// again. The context menu leads to exportPng() or exportSvg(), and both hand exportAs() a file
// filter, a suffix and the save method to run on the chosen path. A failed save returns false with
// its reason in a string, which exportAs() shows.
PlotView::PlotView(const QString& name, QWidget* parent) : QChartView(new QChart, parent) {
  setAccessibleName(name);
  setRenderHint(QPainter::Antialiasing);
  setFocusPolicy(Qt::StrongFocus);
  setMinimumSize(360, 260);
  PrepareChart(*chart());
  restyle();
}

void PlotView::restyle() {
  StyleChart(*chart(), palette());
}

bool PlotView::savePng(const QString& path, QString& error) {
  return SaveChartPng(*chart(), devicePixelRatioF(), path, error);
}

bool PlotView::saveSvg(const QString& path, QString& error) {
  return SaveChartSvg(*chart(), chart()->title(), path, error);
}

void PlotView::exportPng() {
  exportAs(QStringLiteral("Изображение PNG (*.png)"), QStringLiteral("png"), &PlotView::savePng);
}

void PlotView::exportSvg() {
  exportAs(QStringLiteral("Рисунок SVG (*.svg)"), QStringLiteral("svg"), &PlotView::saveSvg);
}

void PlotView::changeEvent(QEvent* event) {
  QChartView::changeEvent(event);
  const QEvent::Type type = event->type();
  if (type == QEvent::PaletteChange || type == QEvent::StyleChange ||
      type == QEvent::ApplicationFontChange || type == QEvent::FontChange)
    restyle();
}

void PlotView::contextMenuEvent(QContextMenuEvent* event) {
  // exec() returns once the menu has closed, so the menu can live on the stack and leaves no child
  // behind in the view.
  QMenu menu(this);
  menu.addAction(QStringLiteral("Сохранить график как PNG…"), this, &PlotView::exportPng);
  menu.addAction(QStringLiteral("Сохранить график как SVG…"), this, &PlotView::exportSvg);
  menu.exec(event->globalPos());
}

void PlotView::exportAs(const QString& filter, const QString& suffix,
                        bool (PlotView::*save)(const QString&, QString&)) {
  QFileDialog dialog(this, QStringLiteral("Сохранить график"), QString(), filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // Added to a name typed without a suffix: "plot" is saved as "plot.png".
  dialog.setDefaultSuffix(suffix);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return;
  const QString path = dialog.selectedFiles().front();
  QString error;
  // The pointer to a member picks the format, so both exports share one dialog and one warning.
  if (!(this->*save)(path, error)) {
    QMessageBox::warning(this, QStringLiteral("Сохранить график"),
                         QStringLiteral("Не удалось записать файл %1: %2").arg(path, error));
  }
}

}  // namespace journal_ui
