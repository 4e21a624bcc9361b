// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the electrons' moves of a tick into the apparatus picture.
#pragma once

#include "model/electron_pool.h"
#include "picture/canvas.h"

namespace scene {

// Draws one tick's moves in their order: each electron's disc is erased in
// the photocell's white where it was, then drawn in red where it is now
// unless it left the gap. Discs are the picture's size and scale
// (picture/picture_geometry.h). Sets only the pen and brush colours of
// `canvas`; the pen's width stays whatever it is.
void drawElectronMoves(picture::Canvas& canvas, const model::ElectronMoves& moves);

}  // namespace scene
