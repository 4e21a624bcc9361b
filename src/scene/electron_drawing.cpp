// SPDX-License-Identifier: GPL-3.0-or-later
// The discs of the electrons, erased and drawn through the picture's canvas.
#include "scene/electron_drawing.h"

#include <cmath>

#include "numeric/extended.h"
#include "picture/picture_geometry.h"

namespace scene {

namespace {

// Draws the disc of an electron at `x` metres whose box's top edge is `row`.
void drawDisc(picture::Canvas& canvas, picture::Rgb color, double x, std::int32_t row) {
  canvas.setBrushColor(color);
  canvas.setPenColor(color);
  // Rounded half to even in the default rounding mode.
  const auto column =
      static_cast<int>(numeric::rint(x * picture::kPixelsPerMetre) + picture::kCathodeColumn);
  canvas.ellipse(column, row, column + picture::kDiscSize, row + picture::kDiscSize);
}

}  // namespace

void drawElectronMoves(picture::Canvas& canvas, const model::ElectronMoves& moves) {
  for (const model::ElectronMove& move : moves) {
    drawDisc(canvas, picture::kDiscEraseColor, move.from, move.row);
    if (!move.left)
      drawDisc(canvas, picture::kDiscColor, move.to, move.row);
  }
}

}  // namespace scene
