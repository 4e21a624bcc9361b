// SPDX-License-Identifier: GPL-3.0-or-later
// Where the journal window first opens: beside the main window where the
// screen has room, else over the main window's picture, never over its
// fields and buttons.
#pragma once

#include "layout/overlay_layout.h"

namespace layout {

// The narrowest journal window put beside the main window, in pixels: its
// tables and a plot side by side.
inline constexpr int kNarrowestBeside = 640;
// The gap left between the two windows, in pixels.
inline constexpr int kWindowGap = 8;

// The frame of the journal window, all boxes in the screen's coordinates:
// `screen` the screen's available area, `main` the main window's frame,
// `picture` the main window's picture, whose fields and buttons lie right of
// it and below it, `preferred` the frame's size wanted. Beside `main` on the
// right, else on the left, when that side has `kNarrowestBeside` pixels;
// otherwise in the part of the screen up to the picture's right and bottom
// edges, as large as `preferred` allows, its corner on the picture's,
// unless the wider side is larger still.
OverlayBox journalPlace(const OverlayBox& screen, const OverlayBox& main, const OverlayBox& picture,
                        OverlaySize preferred);

}  // namespace layout
