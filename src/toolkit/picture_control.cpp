// SPDX-License-Identifier: GPL-3.0-or-later
// Paints the picture control's bitmap by the integer fit rule, nearest neighbour, and tracks what
// drawing marks.
#include "toolkit/picture_control.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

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

// A logical coordinate in device pixels, on the nearest device pixel edge.
int toDevice(int logical, qreal ratio) {
  return static_cast<int>(std::floor(logical * static_cast<long double>(ratio) + 0.5L));
}

// The logical pixels that cover the device pixels first..last.
int firstLogical(int device, qreal ratio) {
  return static_cast<int>(std::floor(device / static_cast<long double>(ratio)));
}
int lastLogical(int device, qreal ratio) {
  return static_cast<int>(std::ceil((device + 1) / static_cast<long double>(ratio))) - 1;
}

}  // namespace

PictureControl::PictureControl(QWidget* parent)
    : QWidget(parent),
      pictureSize_(picture::kPictureWidth, picture::kPictureHeight),
      image_(pictureSize_, QImage::Format_RGB32),
      canvas_(
          &image_, [this](const QRect& box) { pictureChanged(box); }, [this] { queueFlush(); }) {
  installAccessibility();
  image_.fill(Qt::white);
  // Every pixel of a paint is written, margins included.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

PictureControl::~PictureControl() = default;

void PictureControl::setPicture(const QImage& picture, Artwork artwork) {
  canvas_.finish();
  source_ = {};
  image_ = picture.convertToFormat(QImage::Format_RGB32);
  pictureSize_ = image_.size();
  // Shared with the picture until the first drawing call writes into it, so
  // that a picture nothing has drawn into yet is held once.
  base_ = image_;
  artwork_ = std::move(artwork);
  artworkImage_ = QImage();
  pending_ = QRegion(rect());
  update();
}

void PictureControl::setPicture(QSize size, Source source, Artwork artwork) {
  canvas_.finish();
  image_ = QImage();
  base_ = QImage();
  pictureSize_ = size;
  source_ = std::move(source);
  artwork_ = std::move(artwork);
  artworkImage_ = QImage();
  pending_ = QRegion(rect());
  update();
}

void PictureControl::ensurePicture() const {
  if (!source_)
    return;
  image_ = source_().convertToFormat(QImage::Format_RGB32);
  base_ = image_;
  const_cast<Source&>(source_) = {};
}

const QImage& PictureControl::picture() const {
  ensurePicture();
  canvas_.finish();
  return image_;
}

const PictureControl::Fit& PictureControl::fit() const {
  // Every drawing call asks for the fit; it changes only with the control's
  // size, the picture's size and the device pixel ratio.
  if (fit_.control != size() || fit_.picture != pictureSize_ || fit_.ratio != ratio_) {
    const FitRect r = fitPicture(pictureSize_.width(), pictureSize_.height(), width(), height());
    fit_.control = size();
    fit_.picture = pictureSize_;
    fit_.ratio = ratio_;
    fit_.logical = QRect(r.left, r.top, r.width, r.height);
    const int left = toDevice(r.left, ratio_);
    const int top = toDevice(r.top, ratio_);
    fit_.device = QRect(left, top, toDevice(r.left + r.width, ratio_) - left,
                        toDevice(r.top + r.height, ratio_) - top);
  }
  return fit_;
}

QRect PictureControl::fittedRect() const {
  return fit().logical;
}

QRect PictureControl::fittedDeviceRect() const {
  return fit().device;
}

QImage PictureControl::shownPicture() const {
  canvas_.finish();
  const QRect fit = fittedDeviceRect();
  if (fit.isEmpty())
    return {};
  fillScratch(fit, fit);
  return scratch_.copy(0, 0, fit.width(), fit.height());
}

QRect PictureControl::screenRectFor(const QRect& pictureBox) const {
  const QRect box = pictureBox.normalized() & QRect(QPoint(0, 0), pictureSize_);
  const QRect fit = fittedDeviceRect();
  if (box.isEmpty() || fit.isEmpty())
    return {};
  const int w = pictureSize_.width();
  const int h = pictureSize_.height();
  const int left = fit.left() + firstOffsetFor(box.left(), fit.width(), w);
  const int right = fit.left() + firstOffsetFor(box.right() + 1, fit.width(), w) - 1;
  const int top = fit.top() + firstOffsetFor(box.top(), fit.height(), h);
  const int bottom = fit.top() + firstOffsetFor(box.bottom() + 1, fit.height(), h) - 1;
  if (right < left || bottom < top)
    return {};  // the scale drops every one of these rows or columns
  // The logical pixels over those device pixels, with a pixel of margin.
  const qreal ratio = ratio_;
  const QRect device(QPoint(left, top), QPoint(right, bottom));
  const QRect logical = ratio == 1.0
                            ? device
                            : QRect(QPoint(firstLogical(left, ratio), firstLogical(top, ratio)),
                                    QPoint(lastLogical(right, ratio), lastLogical(bottom, ratio)));
  return logical.adjusted(-1, -1, 1, 1) & rect();
}

QRegion PictureControl::pendingRepaint() const {
  canvas_.finish();
  foldMarks();
  return pending_;
}

QSize PictureControl::sizeHint() const {
  return pictureSize_;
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

void PictureControl::updateRatio() {
  // Asking the widget walks to its window and screen, too slow for every
  // drawing call, so the ratio is kept from the last resize, show, change of
  // screen or paint.
  ratio_ = devicePixelRatioF();
}

void PictureControl::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  updateRatio();
}

void PictureControl::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  updateRatio();
}

bool PictureControl::event(QEvent* event) {
  if (event->type() == QEvent::ScreenChangeInternal) {
    // On a screen of another density what was marked was measured at the
    // old one: everything is painted anew.
    updateRatio();
    update();
  }
  return QWidget::event(event);
}

void PictureControl::paintEvent(QPaintEvent* event) {
  // Once per paint the ratio is asked afresh, so that a paint never goes by
  // a stale one; a change means the marks were measured at the old one.
  if (const qreal was = ratio_; (updateRatio(), ratio_ != was))
    update();
  canvas_.finish();
  foldMarks();
  pending_ -= event->region();
  QPainter painter(this);
  const QRect fit = fittedRect();
  // The margins reach a pixel into the picture, which is painted over them,
  // so that no device pixel between the two is left unpainted.
  const QRegion margins = event->region() - QRegion(fit.adjusted(1, 1, -1, -1));
  const QColor margin = marginColor();
  for (const QRect& r : margins)
    painter.fillRect(r, margin);
  if (fit.isEmpty() || pictureSize_.isEmpty())
    return;
  const QRect deviceFit = fittedDeviceRect();
  for (const QRect& r : event->region() & fit)
    paintPicture(painter, r, deviceFit);
}

void PictureControl::paintPicture(QPainter& painter, const QRect& target, const QRect& fit) {
  // The device pixels under the logical rectangle, within the picture.
  const qreal ratio = ratio_;
  const QRect device =
      QRect(QPoint(static_cast<int>(std::floor(target.left() * ratio)),
                   static_cast<int>(std::floor(target.top() * ratio))),
            QPoint(static_cast<int>(std::ceil((target.right() + 1) * ratio)) - 1,
                   static_cast<int>(std::ceil((target.bottom() + 1) * ratio)) - 1)) &
      fit;
  if (device.isEmpty())
    return;
  // The scaled pixels are built and painted a band of rows at a time, so
  // that the buffer for them stays small however large the paint. The
  // scratch's pixels are device pixels: at another ratio than one the painter
  // is told so, and draws them one to one.
  constexpr int kBandRows = 32;
  for (int top = device.top(); top <= device.bottom(); top += kBandRows) {
    const QRect band(device.left(), top, device.width(),
                     std::min(kBandRows, device.bottom() + 1 - top));
    fillScratch(band, fit);
    if (ratio != 1.0)
      scratch_.setDevicePixelRatio(ratio);
    painter.drawImage(QPointF(band.left() / ratio, band.top() / ratio), scratch_,
                      QRectF(0, 0, band.width(), band.height()));
    if (ratio != 1.0)
      scratch_.setDevicePixelRatio(1.0);
  }
}

const QImage* PictureControl::artworkFor(QSize size) const {
  if (!artwork_ || size.isEmpty())
    return nullptr;
  if (artworkImage_.size() != size)
    artworkImage_ = artwork_(size).convertToFormat(QImage::Format_RGB32);
  return artworkImage_.size() == size ? &artworkImage_ : nullptr;
}

void PictureControl::fillScratch(const QRect& device, const QRect& fit) const {
  const int w = pictureSize_.width();
  const int h = pictureSize_.height();
  if (scratch_.width() < device.width() || scratch_.height() < device.height())
    scratch_ = QImage(device.size().expandedTo(scratch_.size()), QImage::Format_RGB32);
  const QImage* artwork = artworkFor(fit.size());
  if (artwork == nullptr)
    ensurePicture();
  // A picture still to be drawn holds no drawing: the artwork shows whole.
  const bool asSet = image_.isNull();

  columns_.resize(static_cast<std::size_t>(device.width()));
  for (int x = 0; x < device.width(); ++x)
    columns_[static_cast<std::size_t>(x)] =
        pictureIndexFor(device.left() + x - fit.left(), fit.width(), w);

  // The picture columns the rectangle shows, first to last: the mapping
  // keeps their order.
  const int firstColumn = columns_.front();
  const auto shownColumnBytes =
      static_cast<std::size_t>(columns_.back() - firstColumn + 1) * sizeof(QRgb);
  int lastRow = -1;
  bool rowAsSet = false;
  const auto rowBytes = static_cast<std::size_t>(device.width()) * sizeof(QRgb);
  for (int y = 0; y < device.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(scratch_.scanLine(y));
    const int row = pictureIndexFor(device.top() + y - fit.top(), fit.height(), h);
    if (asSet) {
      std::memcpy(
          line,
          reinterpret_cast<const QRgb*>(artwork->constScanLine(device.top() + y - fit.top())) +
              (device.left() - fit.left()),
          rowBytes);
      continue;
    }
    const auto* source = reinterpret_cast<const QRgb*>(image_.constScanLine(row));
    if (artwork == nullptr) {
      if (row == lastRow) {
        // A repeated picture row: copy the screen row just built.
        std::memcpy(line, scratch_.constScanLine(y - 1), rowBytes);
        continue;
      }
      for (int x = 0; x < device.width(); ++x)
        line[x] = source[columns_[static_cast<std::size_t>(x)]];
      lastRow = row;
      continue;
    }
    // The artwork where the picture is as set, the picture where drawing
    // changed it. Most rows hold no drawing: one comparison of the row's
    // shown columns tells.
    const auto* base = reinterpret_cast<const QRgb*>(base_.constScanLine(row));
    if (row != lastRow) {
      lastRow = row;
      rowAsSet = std::memcmp(source + firstColumn, base + firstColumn, shownColumnBytes) == 0;
    }
    const auto* art =
        reinterpret_cast<const QRgb*>(artwork->constScanLine(device.top() + y - fit.top())) +
        (device.left() - fit.left());
    std::memcpy(line, art, rowBytes);
    if (rowAsSet)
      continue;
    for (int x = 0; x < device.width(); ++x) {
      const int column = columns_[static_cast<std::size_t>(x)];
      if (source[column] != base[column])
        line[x] = source[column];
    }
  }
}

QColor PictureControl::marginColor() const {
  if (const QWidget* parent = parentWidget())
    return parent->palette().color(parent->backgroundRole());
  return palette().color(QPalette::Window);
}

}  // namespace toolkit
