// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing surface of the apparatus picture, as the core sees it.
//
// Plain C++ with no Qt include, so that the ray and electron code can draw
// through it in tests (a recording canvas) and in the program (the picture
// control's image). Coordinates are picture pixels, origin top left, y down.
#pragma once

#include <cstdint>

namespace picture {

// An RGB colour of 8-bit components, with no alpha.
struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;

  friend constexpr bool operator==(Rgb, Rgb) = default;
};

// One pen (colour, width) and one brush (colour). A setting stays until it is
// changed; nothing resets it between calls. A new canvas has a black pen one
// pixel wide and a white brush.
class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual void setPenColor(Rgb color) = 0;
  virtual void setPenWidth(int width) = 0;
  virtual void setBrushColor(Rgb color) = 0;

  virtual Rgb penColor() const = 0;
  virtual int penWidth() const = 0;
  virtual Rgb brushColor() const = 0;

  // Moves the pen without drawing.
  virtual void moveTo(int x, int y) = 0;
  // Draws a line with the pen from the pen position to (x, y), which becomes
  // the new pen position.
  virtual void lineTo(int x, int y) = 0;
  // Draws an ellipse filled with the brush and outlined with the pen, inside
  // the bounding rectangle whose corners are (left, top) and (right, bottom).
  virtual void ellipse(int left, int top, int right, int bottom) = 0;
};

}  // namespace picture
