// SPDX-License-Identifier: GPL-3.0-or-later
// Paints the picture control's bitmap by the integer fit rule, nearest neighbour, and tracks what
// drawing marks.
#include "toolkit/picture_control.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cstring>

#include "toolkit/accessibility.h"
#include "toolkit/picture_fit.h"

namespace toolkit {

namespace {

qint64 area(const QRect& r) {
  return qint64{r.width()} * r.height();
}

// The union of n rectangles, halving the list so that each merge joins
// regions of about equal complexity.
QRegion unite(const QRect* rects, std::size_t n) {
  if (n == 1)
    return QRegion(*rects);
  const std::size_t half = n / 2;
  return unite(rects, half) | unite(rects + half, n - half);
}

}  // namespace

PictureControl::PictureControl(QWidget* parent)
    : QWidget(parent),
      image_(picture::kPictureWidth, picture::kPictureHeight, QImage::Format_RGB32),
      canvas_(
          &image_, [this](const QRect& box) { pictureChanged(box); }, [this] { queueFlush(); }) {
  installAccessibility();
  image_.fill(Qt::white);
  // Every pixel of a paint is written, margins included.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

PictureControl::~PictureControl() = default;

void PictureControl::setPicture(const QImage& picture) {
  canvas_.finish();
  image_ = picture.convertToFormat(QImage::Format_RGB32);
  pending_ = QRegion(rect());
  update();
}

const QImage& PictureControl::picture() const {
  canvas_.finish();
  return image_;
}

QRect PictureControl::fittedRect() const {
  // Asked for every mark, hundreds of times a tick, at the same sizes.
  const QSize control = size();
  const QSize picture = image_.size();
  if (control != fitFor_ || picture != fitPicture_) {
    const FitRect fit =
        fitPicture(picture.width(), picture.height(), control.width(), control.height());
    fitted_ = QRect(fit.left, fit.top, fit.width, fit.height);
    fitFor_ = control;
    fitPicture_ = picture;
  }
  return fitted_;
}

QRect PictureControl::screenRectFor(const QRect& pictureBox) const {
  const QRect box = pictureBox.normalized() & image_.rect();
  const QRect fit = fittedRect();
  if (box.isEmpty() || fit.isEmpty())
    return {};
  const int w = image_.width();
  const int h = image_.height();
  const int left = fit.left() + firstOffsetFor(box.left(), fit.width(), w);
  const int right = fit.left() + firstOffsetFor(box.right() + 1, fit.width(), w) - 1;
  const int top = fit.top() + firstOffsetFor(box.top(), fit.height(), h);
  const int bottom = fit.top() + firstOffsetFor(box.bottom() + 1, fit.height(), h) - 1;
  if (right < left || bottom < top)
    return {};  // the scale drops every one of these rows or columns
  return QRect(QPoint(left, top), QPoint(right, bottom)).adjusted(-1, -1, 1, 1) & rect();
}

QRegion PictureControl::pendingRepaint() const {
  canvas_.finish();
  foldMarks();
  return pending_;
}

QSize PictureControl::sizeHint() const {
  return image_.size();
}

void PictureControl::pictureChanged(const QRect& pictureBox) {
  const QRect screen = screenRectFor(pictureBox);
  if (screen.isEmpty())
    return;
  // An erase and a redraw at nearly the same place make one mark, as long
  // as their common box adds no more than they cover apart.
  if (!marks_.empty() && marks_.back().intersects(screen)) {
    const QRect both = marks_.back() | screen;
    if (area(both) <= area(marks_.back()) + area(screen)) {
      marks_.back() = both;
      return;
    }
  }
  marks_.push_back(screen);
  queueFlush();
}

void PictureControl::queueFlush() {
  // One update for all the calls of this pass of the event loop.
  if (!flushQueued_) {
    flushQueued_ = true;
    QMetaObject::invokeMethod(this, &PictureControl::flushMarks, Qt::QueuedConnection);
  }
}

void PictureControl::foldMarks() const {
  if (marks_.empty())
    return;
  pending_ += unite(marks_.data(), marks_.size());
  marks_.clear();
}

void PictureControl::flushMarks() {
  // The stamp held back is written first; what it marks joins this flush.
  canvas_.finish();
  flushQueued_ = false;
  const QRegion region = pendingRepaint();
  if (!region.isEmpty())
    update(region);
}

void PictureControl::paintEvent(QPaintEvent* event) {
  canvas_.finish();
  foldMarks();
  pending_ -= event->region();
  QPainter painter(this);
  const QRect fit = fittedRect();
  const QRegion margins = event->region() - QRegion(fit);
  const QColor margin = marginColor();
  for (const QRect& r : margins)
    painter.fillRect(r, margin);
  if (fit.isEmpty() || image_.isNull())
    return;
  for (const QRect& r : event->region() & fit)
    paintPicture(painter, r, fit);
}

void PictureControl::paintPicture(QPainter& painter, const QRect& target, const QRect& fit) {
  // The scaled pixels are built and painted a band of rows at a time, so
  // that the buffer for them stays small however large the paint.
  constexpr int kBandRows = 32;
  const int w = image_.width();
  const int h = image_.height();
  const int bandRows = std::min(target.height(), kBandRows);
  if (scratch_.width() < target.width() || scratch_.height() < bandRows)
    scratch_ =
        QImage(QSize(target.width(), bandRows).expandedTo(scratch_.size()), QImage::Format_RGB32);

  columns_.resize(static_cast<std::size_t>(target.width()));
  for (int x = 0; x < target.width(); ++x)
    columns_[static_cast<std::size_t>(x)] =
        pictureIndexFor(target.left() + x - fit.left(), fit.width(), w);

  const auto rowBytes = static_cast<std::size_t>(target.width()) * sizeof(QRgb);
  for (int bandTop = 0; bandTop < target.height(); bandTop += bandRows) {
    const int rows = std::min(bandRows, target.height() - bandTop);
    int lastRow = -1;
    for (int y = 0; y < rows; ++y) {
      auto* line = reinterpret_cast<QRgb*>(scratch_.scanLine(y));
      const int row = pictureIndexFor(target.top() + bandTop + y - fit.top(), fit.height(), h);
      if (row == lastRow) {
        // A repeated picture row: copy the screen row just built.
        std::memcpy(line, scratch_.constScanLine(y - 1), rowBytes);
        continue;
      }
      const auto* source = reinterpret_cast<const QRgb*>(image_.constScanLine(row));
      for (int x = 0; x < target.width(); ++x)
        line[x] = source[columns_[static_cast<std::size_t>(x)]];
      lastRow = row;
    }
    painter.drawImage(QPoint(target.left(), target.top() + bandTop), scratch_,
                      QRect(0, 0, target.width(), rows));
  }
}

QColor PictureControl::marginColor() const {
  if (const QWidget* parent = parentWidget())
    return parent->palette().color(parent->backgroundRole());
  return palette().color(QPalette::Window);
}

}  // namespace toolkit
