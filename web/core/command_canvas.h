// SPDX-License-Identifier: GPL-3.0-or-later
// A drawing surface that keeps the calls made on it as a list of integers,
// for the page to replay on its canvas at the device's pixel ratio, leaving
// out every call that would change no pixel.
#pragma once

#include <cstdint>
#include <optional>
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

// The page fills an ellipse with the brush alone, each pixel whose centre
// lies inside its box's ellipse, and strokes a line with the pen within the
// pen's width of the segment. So the same box always takes the same pixels,
// and what a call paints lies inside its box (a line: its ends' box widened
// by the pen). Two kinds of call change no pixel and are left out, as the
// desktop's image canvas leaves them out: an ellipse followed at once by one
// of the same box (the second covers every pixel of the first), and an
// ellipse whose box and colours match one drawn before that nothing of
// another colour has touched since (an electron at rest, erased and drawn
// again at its place). A colour or width is written only before a call that
// uses it, when it differs from the last one written.
class CommandCanvas final : public picture::Canvas {
 public:
  void setPenColor(picture::Rgb color) override { pen_ = color; }
  void setPenWidth(int width) override { penWidth_ = width; }
  void setBrushColor(picture::Rgb color) override { brush_ = color; }
  picture::Rgb penColor() const override { return pen_; }
  int penWidth() const override { return penWidth_; }
  picture::Rgb brushColor() const override { return brush_; }
  void moveTo(int x, int y) override;
  void lineTo(int x, int y) override;
  void ellipse(int left, int top, int right, int bottom) override;

  // The calls since the last clear, the ellipse held back included.
  const std::vector<std::int32_t>& commands();
  void clear() { commands_.clear(); }
  // The page drew its canvas anew, with nothing of these calls on it.
  void pictureRedrawn();

 private:
  struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const Box&, const Box&) = default;
    bool meets(const Box& other) const {
      return left <= other.right && other.left <= right && top <= other.bottom &&
             other.top <= bottom;
    }
  };
  struct Disc {
    Box box;
    picture::Rgb brush;
    picture::Rgb pen;
    friend bool operator==(const Disc&, const Disc&) = default;
  };

  void put(CanvasOp op, std::initializer_list<std::int32_t> operands);
  void writePen();
  void writeBrush();
  // Writes the ellipse held back, unless it would change no pixel.
  void drawHeld();
  // Drops the discs that a call of another colour over `box` touched.
  void touched(const Box& box, const std::optional<Disc>& by);

  std::vector<std::int32_t> commands_;
  picture::Rgb pen_{0, 0, 0};
  int penWidth_ = 1;
  picture::Rgb brush_{255, 255, 255};
  // The pen, width and brush last written; none before the first.
  std::optional<picture::Rgb> writtenPen_;
  std::optional<int> writtenWidth_;
  std::optional<picture::Rgb> writtenBrush_;
  std::optional<Disc> held_;
  // The pen's position, where the next line starts.
  struct {
    int x = 0;
    int y = 0;
  } penAt_;
  // The discs on the page's canvas whose every pixel is still of their colour.
  std::vector<Disc> intact_;
};

}  // namespace web
