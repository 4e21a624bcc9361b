// SPDX-License-Identifier: GPL-3.0-or-later
// Rasterises an ellipse once, without antialiasing, and keeps its pen and brush pixels as runs.
#include "toolkit/ellipse_shape.h"

#include <QImage>
#include <QPainter>
#include <algorithm>

namespace toolkit {

namespace {

constexpr QRgb kPenMark = 0xffff0000;
constexpr QRgb kBrushMark = 0xff0000ff;

}  // namespace

EllipseShape::EllipseShape(int width, int height, int penWidth)
    : width_(width), height_(height), penWidth_(std::max(penWidth, 1)) {
  // Room around the box for the half of the pen that lies outside it.
  const int margin = penWidth_ / 2 + 2;
  QImage scratch(width_ + 2 * margin, height_ + 2 * margin, QImage::Format_ARGB32);
  scratch.fill(Qt::transparent);
  {
    QPainter painter(&scratch);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(
        QPen(QColor::fromRgba(kPenMark), penWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor::fromRgba(kBrushMark));
    // With a 1-px pen, a box of width w covers the columns 0 to w - 1: the
    // box's right and bottom edges lie outside the ellipse. A wider pen is
    // centred on that outline.
    painter.drawEllipse(QRect(margin, margin, width_ - 1, height_ - 1));
  }
  for (int y = 0; y < scratch.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
    int x = 0;
    while (x < scratch.width()) {
      const QRgb mark = line[x];
      if (mark != kPenMark && mark != kBrushMark) {
        ++x;
        continue;
      }
      int end = x;
      while (end + 1 < scratch.width() && line[end + 1] == mark)
        ++end;
      runs_.push_back({y - margin, x - margin, end - margin, mark == kPenMark});
      bounds_ |= QRect(QPoint(x - margin, y - margin), QPoint(end - margin, y - margin));
      x = end + 1;
    }
  }
}

}  // namespace toolkit
