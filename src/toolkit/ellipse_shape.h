// SPDX-License-Identifier: GPL-3.0-or-later
// The pixels of one ellipse size and pen width, found once and stamped wherever that ellipse is
// drawn.
#pragma once

#include <QRect>
#include <vector>

namespace toolkit {

// Which pixels an ellipse with a bounding box of width x height covers, with
// its outline drawn by a pen penWidth pixels wide and its inside by the
// brush, as runs of pixels along rows. Coordinates are relative to the box's
// top-left corner, so the shape is the same wherever it is stamped: the same
// call always covers the same pixels.
class EllipseShape {
 public:
  struct Run {
    int row;
    int left;   // first column
    int right;  // last column
    bool pen;   // outline pixels; brush pixels otherwise
  };

  EllipseShape(int width, int height, int penWidth);

  int width() const { return width_; }
  int height() const { return height_; }
  int penWidth() const { return penWidth_; }
  const std::vector<Run>& runs() const { return runs_; }
  // The box of every covered pixel, relative to the ellipse box's corner.
  QRect bounds() const { return bounds_; }

 private:
  int width_;
  int height_;
  int penWidth_;
  std::vector<Run> runs_;
  QRect bounds_;
};

}  // namespace toolkit
