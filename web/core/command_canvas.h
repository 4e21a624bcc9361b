// SPDX-License-Identifier: GPL-3.0-or-later
// A drawing surface that keeps the calls made on it as a list of integers,
// for the page to replay on its canvas at the device's pixel ratio.
#pragma once

#include <cstdint>
#include <vector>

#include "picture/canvas.h"

namespace web {

// The operations, each followed by its operands: a colour is one integer
// 0xRRGGBB, points and boxes are picture pixels.
enum class CanvasOp : std::int32_t {
  PenColor = 1,    // colour
  PenWidth = 2,    // width
  BrushColor = 3,  // colour
  MoveTo = 4,      // x, y
  LineTo = 5,      // x, y
  Ellipse = 6,     // left, top, right, bottom
};

class CommandCanvas final : public picture::Canvas {
 public:
  void setPenColor(picture::Rgb color) override;
  void setPenWidth(int width) override;
  void setBrushColor(picture::Rgb color) override;
  picture::Rgb penColor() const override { return pen_; }
  int penWidth() const override { return penWidth_; }
  picture::Rgb brushColor() const override { return brush_; }
  void moveTo(int x, int y) override;
  void lineTo(int x, int y) override;
  void ellipse(int left, int top, int right, int bottom) override;

  // The calls since the last clear.
  const std::vector<std::int32_t>& commands() const { return commands_; }
  void clear() { commands_.clear(); }

 private:
  void put(CanvasOp op, std::initializer_list<std::int32_t> operands);

  std::vector<std::int32_t> commands_;
  picture::Rgb pen_{0, 0, 0};
  int penWidth_ = 1;
  picture::Rgb brush_{255, 255, 255};
};

}  // namespace web
