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
// After each drawing call the change handler receives the bounding box of
// the pixels that the call may have changed, pen included, in image pixels.
class ImageCanvas final : public picture::Canvas {
 public:
  using ChangeHandler = std::function<void(const QRect& pictureBox)>;

  explicit ImageCanvas(QImage* image, ChangeHandler onChange = {});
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

  // Closes the painter so that the image is complete and may be read.
  void finish();

 private:
  QPainter& painter();
  const EllipseShape& shapeFor(int width, int height);
  void stamp(const EllipseShape& shape, int left, int top);
  // How far the pen reaches beyond the geometry it strokes, in pixels.
  int penReach() const;
  void changed(const QRect& box);

  QImage* image_;
  ChangeHandler onChange_;
  QPainter painter_;
  bool toolsStale_ = true;
  picture::Rgb penColor_{0, 0, 0};
  int penWidth_ = 1;
  picture::Rgb brushColor_{255, 255, 255};
  QPoint position_;
  std::vector<EllipseShape> shapes_;  // the most recently used last
};

}  // namespace toolkit
