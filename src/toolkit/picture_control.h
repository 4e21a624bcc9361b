// SPDX-License-Identifier: GPL-3.0-or-later
// The picture control: shows a bitmap fitted into its area and lets the core draw into it.
#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QWidget>
#include <vector>

#include "picture/picture_geometry.h"
#include "toolkit/image_canvas.h"

namespace toolkit {

// Holds the picture (850 x 607 until another is set) and paints it stretched
// with its proportions kept and centred, nearest neighbour (rows and columns
// dropped or repeated, never smoothed), with the parent's background colour
// in the margins. Drawing goes through canvas(), in picture pixels whatever
// the control's size; every drawing call marks for repaint only the screen
// pixels that show the picture pixels it changed, and a call that changes no
// pixel marks nothing.
class PictureControl : public QWidget {
  Q_OBJECT

 public:
  explicit PictureControl(QWidget* parent = nullptr);
  ~PictureControl() override;

  // Replaces the picture (converted to 8 bits per channel) and repaints.
  void setPicture(const QImage& picture);
  // The picture with every drawing call so far applied.
  const QImage& picture() const;

  picture::Canvas& canvas() { return canvas_; }

  // Where the picture is painted, in the control's coordinates.
  QRect fittedRect() const;
  // The screen pixels that show the picture pixels in `pictureBox`, with one
  // pixel of margin, clipped to the control.
  QRect screenRectFor(const QRect& pictureBox) const;
  // The part of the control marked by drawing since the last paint.
  QRegion pendingRepaint() const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void pictureChanged(const QRect& pictureBox);
  void queueFlush();
  void foldMarks() const;
  void flushMarks();
  void paintPicture(QPainter& painter, const QRect& target, const QRect& fit);
  QColor marginColor() const;

  QImage image_;
  mutable ImageCanvas canvas_;  // finished by the const reader picture()
  // Marked since the last paint: the region, and the rectangles of the
  // latest drawing calls not yet folded into it. Uniting hundreds of small
  // rectangles one by one costs more than the drawing, so they are folded in
  // a balanced way when the region is needed.
  mutable QRegion pending_;
  mutable std::vector<QRect> marks_;
  bool flushQueued_ = false;
  // The last fit, and the control's and the picture's sizes it was made for.
  mutable QRect fitted_;
  mutable QSize fitFor_{-1, -1};
  mutable QSize fitPicture_{-1, -1};
  QImage scratch_;  // reused buffer for the scaled pixels of one band of a paint rectangle
  std::vector<int> columns_;
};

}  // namespace toolkit
