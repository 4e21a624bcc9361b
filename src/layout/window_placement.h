// SPDX-License-Identifier: GPL-3.0-or-later
// Where the journal window first opens: beside the main window wherever the
// screen has room for both, the main window moved aside for it if need be;
// else over the main window's guide panel, never over its picture or its
// fields and buttons.
#pragma once

#include "layout/overlay_layout.h"

namespace layout {

// The narrowest journal window put beside the main window, in pixels: its
// tables and a plot side by side.
inline constexpr int kNarrowestBeside = 640;
// The gap left between the two windows, in pixels.
inline constexpr int kWindowGap = 8;

// The main window as the placement sees it, in the screen's coordinates:
// its frame, its picture and its control panel (the fields and buttons right
// of the picture; the guide panel lies below the picture, left of them), and
// whether it may be moved (not when maximised or full screen).
struct MainWindowPlace {
  OverlayBox frame;
  OverlayBox picture;
  OverlayBox controls;
  bool movable = true;
};

// Where the two windows go: the journal window's frame and the main
// window's frame's new top left corner (where it was when it stays).
struct WindowPlaces {
  OverlayBox journal;
  int mainLeft = 0;
  int mainTop = 0;
};

// The journal window's frame of `preferred` size at most, `screen` the
// screen's available area. Beside the main window as it stands when a side
// has the preferred width; else beside it, the main window moved sideways as
// little as it takes, when the screen is as wide as both windows with
// kNarrowestBeside for the journal; else below the picture and left of the
// controls, over the guide panel, the main window moved to the screen's top
// right corner to give it the most room. A main window that may not move
// keeps its place, and the journal takes the larger of these rooms.
WindowPlaces journalPlace(const OverlayBox& screen, const MainWindowPlace& main,
                          OverlaySize preferred);

}  // namespace layout
