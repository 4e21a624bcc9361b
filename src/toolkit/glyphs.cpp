// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the check-mark glyph and its embossed disabled variant.
#include "toolkit/glyphs.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

namespace toolkit {

QImage checkMarkImage() {
  QImage image(kCheckMarkWidth, kCheckMarkHeight, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, false);
  // A short stroke down to the right, then a long one up to the right, as a
  // thick polygon with a dark green edge and a bright green body.
  const QPolygon mark({QPoint(2, 9), QPoint(6, 9), QPoint(8, 12), QPoint(14, 3), QPoint(17, 3),
                       QPoint(17, 5), QPoint(9, 17), QPoint(7, 17), QPoint(2, 11)});
  painter.setPen(QColor(0, 100, 0));
  painter.setBrush(QColor(0, 192, 0));
  painter.drawPolygon(mark);
  return image;
}

QImage embossedImage(const QImage& glyph, QColor highlight, QColor shadow) {
  const QImage source = glyph.convertToFormat(QImage::Format_ARGB32);
  QImage result(source.size(), QImage::Format_ARGB32);
  result.fill(Qt::transparent);
  auto covers = [&source](int x, int y) {
    return x >= 0 && y >= 0 && x < source.width() && y < source.height() &&
           qAlpha(source.pixel(x, y)) > 0;
  };
  for (int y = 0; y < source.height(); ++y) {
    for (int x = 0; x < source.width(); ++x) {
      if (covers(x, y))
        result.setPixel(x, y, shadow.rgba());
      else if (covers(x - 1, y - 1))
        result.setPixel(x, y, highlight.rgba());
    }
  }
  return result;
}

QIcon checkMarkGlyph() {
  const QImage normal = checkMarkImage();
  QIcon icon;
  icon.addPixmap(QPixmap::fromImage(normal), QIcon::Normal);
  // The system's highlight and shadow greys of a 3-D face.
  icon.addPixmap(QPixmap::fromImage(embossedImage(normal, Qt::white, QColor(128, 128, 128))),
                 QIcon::Disabled);
  return icon;
}

namespace {

// The glyph drawn into a square of `pixels` device pixels.
QPixmap mediaPixmap(MediaGlyph kind, QColor color, int scale) {
  const int side = kMediaGlyphSize * scale;
  QPixmap pixmap(side, side);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(Qt::NoPen);
  painter.setBrush(color);
  painter.scale(scale, scale);
  const auto triangle = [&painter](qreal left, qreal right) {
    painter.drawPolygon(QPolygonF({QPointF(left, 1.5), QPointF(right, 6.0), QPointF(left, 10.5)}));
  };
  switch (kind) {
    case MediaGlyph::Pause:
      painter.drawRect(QRectF(2.5, 1.5, 2.5, 9.0));
      painter.drawRect(QRectF(7.0, 1.5, 2.5, 9.0));
      break;
    case MediaGlyph::Play:
      triangle(3.0, 10.5);
      break;
    case MediaGlyph::Step:
      triangle(1.5, 8.0);
      painter.drawRect(QRectF(8.5, 1.5, 2.0, 9.0));
      break;
  }
  painter.end();
  pixmap.setDevicePixelRatio(scale);
  return pixmap;
}

}  // namespace

QIcon mediaGlyph(MediaGlyph kind, QColor color) {
  QIcon icon;
  for (int scale : {1, 2}) {
    icon.addPixmap(mediaPixmap(kind, color, scale), QIcon::Normal);
    icon.addPixmap(mediaPixmap(kind, QColor(160, 160, 160), scale), QIcon::Disabled);
  }
  return icon;
}

}  // namespace toolkit
