// SPDX-License-Identifier: GPL-3.0-or-later
// Paints lines with one open painter and stamps filled ellipses into the picture's image.
#include "toolkit/image_canvas.h"

#include <QBrush>
#include <QPen>
#include <algorithm>
#include <utility>

namespace toolkit {

namespace {

QColor toColor(picture::Rgb color) {
  return QColor(color.r, color.g, color.b);
}

// Whether each pixel of the image is one opaque-writable QRgb, so that
// ellipses can be stamped into its memory.
bool holdsQRgb(const QImage& image) {
  const QImage::Format f = image.format();
  return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 ||
         f == QImage::Format_ARGB32_Premultiplied;
}

}  // namespace

ImageCanvas::ImageCanvas(QImage* image, ChangeHandler onChange, HoldHandler onHold)
    : image_(image), onChange_(std::move(onChange)), onHold_(std::move(onHold)) {}

ImageCanvas::~ImageCanvas() {
  // The image gets the stamp held back, but the owner, being destroyed
  // itself, hears of it no more.
  onChange_ = {};
  onHold_ = {};
  finish();
}

void ImageCanvas::setPenColor(picture::Rgb color) {
  if (color == penColor_)
    return;
  penColor_ = color;
  toolsStale_ = true;
}

void ImageCanvas::setPenWidth(int width) {
  if (width == penWidth_)
    return;
  penWidth_ = width;
  toolsStale_ = true;
}

void ImageCanvas::setBrushColor(picture::Rgb color) {
  if (color == brushColor_)
    return;
  brushColor_ = color;
  toolsStale_ = true;
}

void ImageCanvas::moveTo(int x, int y) {
  position_ = QPoint(x, y);
}

void ImageCanvas::lineTo(int x, int y) {
  const QPoint from = position_;
  const QPoint to(x, y);
  position_ = to;
  if (image_->isNull())
    return;
  stampHeld();
  painter().drawLine(from, to);
  const int reach = penReach();
  changed(QRect(from, to).normalized().adjusted(-reach, -reach, reach, reach));
}

void ImageCanvas::ellipse(int left, int top, int right, int bottom) {
  if (right < left)
    std::swap(left, right);
  if (bottom < top)
    std::swap(top, bottom);
  if (right - left < 1 || bottom - top < 1 || image_->isNull())
    return;
  if (!holdsQRgb(*image_)) {
    stampHeld();
    const EllipseShape& shape = shapeFor(right - left, bottom - top, std::max(penWidth_, 1));
    painter().drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
    changed(shape.bounds().translated(left, top));
    return;
  }
  const HeldStamp next{left,
                       top,
                       right - left,
                       bottom - top,
                       std::max(penWidth_, 1),
                       qRgb(penColor_.r, penColor_.g, penColor_.b),
                       qRgb(brushColor_.r, brushColor_.g, brushColor_.b),
                       true};
  // The same shape at the same place writes every pixel of the one held
  // back, so that one need not be written at all.
  if (!(held_.held && held_.sameShapeAndPlace(next)))
    stampHeld();
  const bool alreadyHeld = held_.held;
  held_ = next;
  if (!alreadyHeld && onHold_)
    onHold_();
}

void ImageCanvas::finish() {
  stampHeld();
  if (painter_.isActive())
    painter_.end();
}

void ImageCanvas::stampHeld() {
  if (!held_.held)
    return;
  const HeldStamp at = held_;
  held_.held = false;
  if (painter_.isActive())
    painter_.end();
  const EllipseShape& shape = shapeFor(at.width, at.height, at.penWidth);
  if (stamp(shape, at))
    changed(shape.bounds().translated(at.left, at.top));
}

QPainter& ImageCanvas::painter() {
  if (!painter_.isActive()) {
    painter_.begin(image_);
    painter_.setRenderHint(QPainter::Antialiasing, false);
    toolsStale_ = true;
  }
  if (toolsStale_) {
    // Round ends and joins, as wide pens of desktop drawing surfaces have; a
    // width below 1 draws as 1.
    painter_.setPen(QPen(toColor(penColor_), std::max(penWidth_, 1), Qt::SolidLine, Qt::RoundCap,
                         Qt::RoundJoin));
    painter_.setBrush(QBrush(toColor(brushColor_), Qt::SolidPattern));
    toolsStale_ = false;
  }
  return painter_;
}

const EllipseShape& ImageCanvas::shapeFor(int width, int height, int pen) {
  constexpr std::size_t kKeptShapes = 16;
  const auto same = [&](const EllipseShape& s) {
    return s.width() == width && s.height() == height && s.penWidth() == pen;
  };
  auto it = std::find_if(shapes_.rbegin(), shapes_.rend(), same);
  if (it == shapes_.rend()) {
    if (shapes_.size() == kKeptShapes)
      shapes_.erase(shapes_.begin());
    shapes_.emplace_back(width, height, pen);
    return shapes_.back();
  }
  return *it;
}

bool ImageCanvas::stamp(const EllipseShape& shape, const HeldStamp& at) {
  uchar* bits = image_->bits();
  const qsizetype stride = image_->bytesPerLine();
  const int w = image_->width();
  const int h = image_->height();
  bool changedAny = false;
  for (const EllipseShape::Run& run : shape.runs()) {
    const int y = at.top + run.row;
    if (y < 0 || y >= h)
      continue;
    const int from = std::max(at.left + run.left, 0);
    const int to = std::min(at.left + run.right, w - 1);
    if (from > to)
      continue;
    auto* line = reinterpret_cast<QRgb*>(bits + y * stride);
    const QRgb pixel = run.pen ? at.pen : at.brush;
    QRgb* const first = line + from;
    QRgb* const last = line + to + 1;
    // Only a run that differs is written, and only then is the stamp a change.
    if (std::find_if(first, last, [pixel](QRgb p) { return p != pixel; }) != last) {
      std::fill(first, last, pixel);
      changedAny = true;
    }
  }
  return changedAny;
}

int ImageCanvas::penReach() const {
  return std::max(penWidth_, 1) / 2 + 1;
}

void ImageCanvas::changed(const QRect& box) {
  if (onChange_)
    onChange_(box);
}

}  // namespace toolkit
