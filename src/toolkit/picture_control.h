// SPDX-License-Identifier: GPL-3.0-or-later
// The picture control: shows a bitmap fitted into its area and lets the core draw into it.
#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QWidget>
#include <functional>
#include <vector>

#include "picture/picture_geometry.h"
#include "toolkit/image_canvas.h"

namespace toolkit {

// Holds the picture (850 x 607 until another is set) and paints it stretched
// with its proportions kept and centred, in the screen's device pixels,
// nearest neighbour (rows and columns dropped or repeated, never smoothed),
// with the parent's background colour in the margins. Given the picture's
// artwork as well (the picture as set, drawn anew at any size), it shows the
// artwork drawn at the fitted size wherever the picture still holds the
// pixels it was set with, and the picture's own pixels wherever drawing has
// changed them, so that the artwork is crisp at every scale and what is
// drawn and erased again leaves no trace. Drawing goes through canvas(), in
// picture pixels whatever the control's size; every drawing call marks for
// repaint only the screen pixels that show the picture pixels it changed, and
// a call that changes no pixel marks nothing.
class PictureControl : public QWidget {
  Q_OBJECT

 public:
  explicit PictureControl(QWidget* parent = nullptr);
  ~PictureControl() override;

  // Draws the picture as set at a size in device pixels.
  using Artwork = std::function<QImage(QSize)>;

  // Replaces the picture (converted to 8 bits per channel), and its artwork
  // (none: the picture's pixels are shown scaled), and repaints.
  void setPicture(const QImage& picture, Artwork artwork = {});
  // The same for a picture of `size` drawn by `source` only when it is
  // first needed (the first drawing call, or a reader of picture()): until
  // then the control shows `artwork`, which it must be given, and holds no
  // picture-sized image.
  using Source = std::function<QImage()>;
  void setPicture(QSize size, Source source, Artwork artwork);
  // The picture with every drawing call so far applied.
  const QImage& picture() const;
  // Its size in picture pixels, without drawing it.
  QSize pictureSize() const { return pictureSize_; }

  picture::Canvas& canvas() {
    ensurePicture();
    return canvas_;
  }

  // Where the picture is painted, in the control's coordinates.
  QRect fittedRect() const;
  // The same in device pixels: the fitted rectangle scaled by the device
  // pixel ratio, its edges on the nearest device pixels.
  QRect fittedDeviceRect() const;
  // What the control shows at the fitted rectangle, in device pixels.
  QImage shownPicture() const;
  // The screen pixels that show the picture pixels in `pictureBox`, with one
  // pixel of margin, clipped to the control.
  QRect screenRectFor(const QRect& pictureBox) const;
  // The part of the control marked by drawing since the last paint.
  QRegion pendingRepaint() const;

  QSize sizeHint() const override;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void pictureChanged(const QRect& pictureBox);
  void queueFlush();
  void updateRatio();
  // The fitted rectangle in pixels of the control and in device pixels, for
  // the sizes and the ratio it was worked out at.
  struct Fit {
    QSize control;
    QSize picture;
    qreal ratio = 0.0;
    QRect logical;
    QRect device;
  };
  const Fit& fit() const;
  void foldMarks() const;
  void flushMarks();
  void paintPicture(QPainter& painter, const QRect& target, const QRect& fit);
  void fillScratch(const QRect& device, const QRect& fit) const;
  const QImage* artworkFor(QSize size) const;
  QColor marginColor() const;
  // Draws the picture from its source if it is not drawn yet.
  void ensurePicture() const;

  QSize pictureSize_;
  Source source_;  // set while the picture is still to be drawn
  mutable QImage image_;
  mutable QImage base_;  // the picture as set, against which drawing is told apart
  Artwork artwork_;
  qreal ratio_ = 1.0;  // device pixels per pixel of the control
  mutable Fit fit_;
  mutable QImage artworkImage_;  // the artwork at the last fitted device size
  mutable ImageCanvas canvas_;   // finished by the const reader picture()
  // Marked since the last paint: the region, and the rectangles of the
  // latest drawing calls not yet folded into it. Uniting hundreds of small
  // rectangles one by one costs more than the drawing, so they are folded in
  // a balanced way when the region is needed.
  mutable QRegion pending_;
  mutable std::vector<QRect> marks_;
  bool flushQueued_ = false;
  mutable QImage scratch_;  // reused buffer for the scaled pixels of one paint rectangle
  mutable std::vector<int> columns_;
};

}  // namespace toolkit
