// SPDX-License-Identifier: GPL-3.0-or-later
// The apparatus picture's numbers: its size and colours, the instruments'
// boxes, where the rays start, and the band, size, colour and scale of the
// electrons' discs. Everything that draws into the picture or lays controls
// over it takes its numbers from here.
//
// Picture pixels throughout: column x from 0 at the left, row y from 0 at the
// top, growing downward.
#pragma once

#include <array>

#include "numeric/extended.h"
#include "picture/canvas.h"

namespace picture {

// A point of the picture, in pixels.
struct PicturePoint {
  int x = 0;
  int y = 0;

  friend constexpr bool operator==(PicturePoint, PicturePoint) = default;
};

// A box of whole pixels given by its first and last column and row, both
// included.
struct PixelBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  constexpr int width() const { return right - left + 1; }
  constexpr int height() const { return bottom - top + 1; }

  friend constexpr bool operator==(PixelBox, PixelBox) = default;
};

// The picture's size, in pixels.
inline constexpr int kPictureWidth = 850;
inline constexpr int kPictureHeight = 607;

// The colour around the bench, and beneath the rays.
inline constexpr Rgb kBackground{152, 253, 255};
// The photocell's interior, on which the electrons fly.
inline constexpr Rgb kCellInterior{255, 255, 255};

// The instruments: the outer pixel box of each one's 2 px outline.
inline constexpr PixelBox kAmmeterBox{430, 277, 549, 332};
inline constexpr PixelBox kVoltmeterBox{215, 351, 353, 399};
inline constexpr PixelBox kRheostatBox{216, 466, 450, 503};
// The stretch of the rheostat along which the slider's contact runs, around
// the rheostat's mid-height; the window's track mark lies over it.
inline constexpr PixelBox kRheostatTrack{224, 472, 448, 494};

// The slider indicator's rows over the picture: the main window's designed
// indicator (2 x 20 px in its 512 px wide view of the picture) taken to the
// picture's scale, across the slider's rail and into the rheostat.
inline constexpr int kSliderIndicatorTop = 440;
inline constexpr int kSliderIndicatorHeight = 33;

// The light rays: where rays 1, 2 and 3 start, and the field of plain
// background that holds every ray pixel.
inline constexpr std::array<PicturePoint, 3> kRayOrigins{{{270, 10}, {290, 12}, {310, 14}}};
inline constexpr PixelBox kRayField{215, 0, 320, 62};

// The electrons. A disc's box is kDiscSize pixels across and down; at a
// distance X (metres) from the cathode its left edge stands in column
// kCathodeColumn + round(X * kPixelsPerMetre), so the 0.1 m gap spans 231
// columns. Its top edge takes one of kDiscRows rows from kFirstDiscRow down.
inline constexpr int kDiscSize = 7;
inline constexpr int kCathodeColumn = 170;
inline constexpr numeric::Extended kPixelsPerMetre = 2310.0L;
inline constexpr int kFirstDiscRow = 150;
inline constexpr int kDiscRows = 70;
// A disc is drawn in red and erased in the interior's white.
inline constexpr Rgb kDiscColor{255, 0, 0};
inline constexpr Rgb kDiscEraseColor = kCellInterior;
// The band of the photocell that holds every disc.
inline constexpr PixelBox kElectronBand{170, 150, 408, 226};

}  // namespace picture
