// SPDX-License-Identifier: GPL-3.0-or-later
// A canvas that records every drawing call, for tests of the ray and
// electron drawing. It keeps the pen and brush state like the real one.
#pragma once

#include <vector>

#include "picture/canvas.h"

namespace testing_support {

struct CanvasCall {
  enum Kind { MoveTo, LineTo, Ellipse } kind;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // point, or ellipse left, top, right, bottom
  picture::Rgb pen{};
  int penWidth = 0;
  picture::Rgb brush{};
};

class RecordingCanvas final : public picture::Canvas {
 public:
  std::vector<CanvasCall> calls;

  void setPenColor(picture::Rgb c) override { pen_ = c; }
  void setPenWidth(int w) override { width_ = w; }
  void setBrushColor(picture::Rgb c) override { brush_ = c; }
  picture::Rgb penColor() const override { return pen_; }
  int penWidth() const override { return width_; }
  picture::Rgb brushColor() const override { return brush_; }

  void moveTo(int x, int y) override {
    calls.push_back({CanvasCall::MoveTo, x, y, 0, 0, pen_, width_, brush_});
  }
  void lineTo(int x, int y) override {
    calls.push_back({CanvasCall::LineTo, x, y, 0, 0, pen_, width_, brush_});
  }
  void ellipse(int l, int t, int r, int b) override {
    calls.push_back({CanvasCall::Ellipse, l, t, r, b, pen_, width_, brush_});
  }

 private:
  picture::Rgb pen_{0, 0, 0};
  int width_ = 1;
  picture::Rgb brush_{255, 255, 255};
};

}  // namespace testing_support
