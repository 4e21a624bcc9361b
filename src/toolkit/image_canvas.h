// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing surface of the picture control: a picture::Canvas that paints into a QImage.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <functional>
#include <vector>

#include "picture/canvas.h"
#include "toolkit/ellipse_shape.h"

namespace toolkit {

// Draws with one pen and one brush into a 32-bit image, without
// antialiasing, so that the same call with the same pen always covers the
// same pixels and a shape is erased by drawing it again in the colour beneath
// it. Lines go through one painter that stays open on the image across calls,
// because opening a painter per call costs more than the short lines it
// draws; finish() closes it, and must be called before the image is read,
// copied or replaced. Ellipses are stamped from a shape rasterised once per
// size and pen width, since a tick draws hundreds of the same small disc.
//
// An ellipse is held back until the next drawing call or finish(): when the
// next call stamps the same shape at the same place, it covers every pixel
// of the one held back, which is then dropped. So an electron that stays
// where it was, erased and drawn again, costs one stamp, and its pixels are
// the same as if both had been stamped.
//
// The change handler receives the bounding box of the pixels that a drawing
// call may have changed, pen included, in image pixels, once they are
// written; a stamp that leaves every pixel as it was reports nothing. The
// hold handler is told when an ellipse is held back, so that its owner calls
// finish() before the image is shown.
class ImageCanvas final : public picture::Canvas {
 public:
  using ChangeHandler = std::function<void(const QRect& pictureBox)>;
  using HoldHandler = std::function<void()>;

  explicit ImageCanvas(QImage* image, ChangeHandler onChange = {}, HoldHandler onHold = {});
  ~ImageCanvas() override;

  ImageCanvas(const ImageCanvas&) = delete;
  ImageCanvas& operator=(const ImageCanvas&) = delete;

  void setPenColor(picture::Rgb color) override;
  void setPenWidth(int width) override;
  void setBrushColor(picture::Rgb color) override;

  picture::Rgb penColor() const override { return penColor_; }
  int penWidth() const override { return penWidth_; }
  picture::Rgb brushColor() const override { return brushColor_; }

  void moveTo(int x, int y) override;
  void lineTo(int x, int y) override;
  void ellipse(int left, int top, int right, int bottom) override;

  QPoint penPosition() const { return position_; }

  // Stamps the ellipse held back, if any, and closes the painter, so that
  // the image is complete and may be read.
  void finish();

 private:
  // An ellipse stamped at the next drawing call unless that call covers it.
  struct HeldStamp {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int penWidth = 0;
    QRgb pen = 0;
    QRgb brush = 0;
    bool held = false;

    bool sameShapeAndPlace(const HeldStamp& other) const {
      return left == other.left && top == other.top && width == other.width &&
             height == other.height && penWidth == other.penWidth;
    }
  };

  QPainter& painter();
  void stampHeld();
  const EllipseShape& shapeFor(int width, int height, int penWidth);
  // Writes the shape's pixels; whether any of them changed.
  bool stamp(const EllipseShape& shape, const HeldStamp& at);
  // How far the pen reaches beyond the geometry it strokes, in pixels.
  int penReach() const;
  void changed(const QRect& box);

  QImage* image_;
  ChangeHandler onChange_;
  HoldHandler onHold_;
  QPainter painter_;
  HeldStamp held_;
  bool toolsStale_ = true;
  picture::Rgb penColor_{0, 0, 0};
  int penWidth_ = 1;
  picture::Rgb brushColor_{255, 255, 255};
  QPoint position_;
  std::vector<EllipseShape> shapes_;  // the most recently used last
};

}  // namespace toolkit
