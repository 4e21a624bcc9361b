// SPDX-License-Identifier: GPL-3.0-or-later
// Rendering a chart's scene into images, SVG files and other painters.
#include "plots/plot_export.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QtCharts/QChart>
#include <cmath>

namespace plots {
namespace {

// Draws a chart through one routine, renderChart, which serves an on-screen painter, a pixel image
// and an SVG generator alike. The PNG path first paints into a QImage and then encodes it, while
// the SVG path paints straight into the generator. Both write through a QSaveFile, so the target
// is replaced only by the final commit, and both return false with the reason in `error`.
constexpr int kCssDotsPerInch = 96;

bool committed(QSaveFile& file, QString& error) {
  if (file.commit())
    return true;
  error = file.errorString();
  return false;
}

bool opened(QSaveFile& file, QString& error) {
  if (file.open(QIODevice::WriteOnly))
    return true;
  error = file.errorString();
  return false;
}

}  // namespace

void renderChart(QChart& chart, QPainter& painter, const QRectF& target) {
  const QRectF source = chart.sceneBoundingRect();
  // A chart already in a scene is drawn from there, with only its own rectangle as the source; one
  // without a scene is lent to a temporary one.
  if (QGraphicsScene* scene = chart.scene()) {
    scene->render(&painter, target, source, Qt::IgnoreAspectRatio);
    return;
  }
  QGraphicsScene scene;
  scene.addItem(&chart);
  scene.render(&painter, target, source, Qt::IgnoreAspectRatio);
  // QGraphicsScene deletes the items it still holds, so the chart must leave before the local
  // scene is destroyed; the caller keeps ownership.
  scene.removeItem(&chart);
}

QImage chartImage(QChart& chart, qreal devicePixelRatio) {
  const QSizeF size = chart.size();
  // Rounded up so that a fractional size loses no edge: 361 wide at ratio 1.5 is 541.5, which
  // gives 542 pixels.
  QImage image(static_cast<int>(std::ceil(size.width() * devicePixelRatio)),
               static_cast<int>(std::ceil(size.height() * devicePixelRatio)),
               QImage::Format_ARGB32_Premultiplied);
  // Set before the painter starts, so that painting is in the chart's own units and the target
  // below needs no scaling.
  image.setDevicePixelRatio(devicePixelRatio);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  renderChart(chart, painter, QRectF(QPointF(0, 0), size));
  return image;
}

bool saveChartPng(QChart& chart, qreal devicePixelRatio, const QString& path, QString& error) {
  QSaveFile file(path);
  if (!opened(file, error))
    return false;
  QImageWriter writer(&file, "png");
  if (!writer.write(chartImage(chart, devicePixelRatio))) {
    error = writer.errorString();
    file.cancelWriting();
    return false;
  }
  return committed(file, error);
}

bool saveChartSvg(QChart& chart, const QString& title, const QString& path, QString& error) {
  QSaveFile file(path);
  if (!opened(file, error))
    return false;
  const QSize size = chart.size().toSize();
  QSvgGenerator svg;
  svg.setOutputDevice(&file);
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  // The width and height go out in millimetres: at CSS's 96 pixels per inch
  // they are the plot's size in pixels wherever the file is opened.
  svg.setResolution(kCssDotsPerInch);
  svg.setTitle(title);
  {
    // The painter lives in this inner block because its end completes the SVG output, which must
    // be in the file before the commit.
    QPainter painter;
    if (!painter.begin(&svg)) {
      error = QCoreApplication::translate("plots::PlotExport", "Не удалось начать рисование SVG.");
      file.cancelWriting();
      return false;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    renderChart(chart, painter, QRectF(QPointF(0, 0), chart.size()));
  }
  return committed(file, error);
}

}  // namespace plots
