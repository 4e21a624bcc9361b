// SPDX-License-Identifier: GPL-3.0-or-later
// The arithmetic that keeps the readouts, the track mark and the slider
// indicator on their instruments when the picture is scaled to the window.
//
// Plain C++: the window reads its controls' geometry into these value types,
// calls the functions below and writes the results back. All positions are in
// the picture panel's client area, in whole pixels.
#pragma once

#include <cstdint>
#include <optional>

namespace layout {

// A box in whole pixels: an overlay control's, or a window's on the screen.
struct OverlayBox {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  friend constexpr bool operator==(OverlayBox, OverlayBox) = default;
};

// A size in whole pixels: an overlay control's, or a window's.
struct OverlaySize {
  int width = 0;
  int height = 0;

  friend constexpr bool operator==(OverlaySize, OverlaySize) = default;
};

// The box of any control that reports x(), y(), width() and height().
template <class Control>
OverlayBox boxOf(const Control* control) {
  return {control->x(), control->y(), control->width(), control->height()};
}

// The overlays' geometry taken at window creation against the picture
// control's client size. Centres and ratios are fractions of that size
// (fonts per pixel of width); the indicator's centre is recorded again on
// every slider change.
struct OverlayCapture {
  int pictureHeight = 0;  // of the picture bitmap, in pixels
  int pictureWidth = 0;
  double pictureAspect = 0.0;  // height / width
  double ammeterFontRatio = 0.0;
  double voltmeterFontRatio = 0.0;
  double trackCenterX = 0.0;
  double trackCenterY = 0.0;
  double voltmeterCenterX = 0.0;
  double voltmeterCenterY = 0.0;
  double ammeterCenterX = 0.0;
  double ammeterCenterY = 0.0;
  double indicatorCenterX = 0.0;
  double indicatorCenterY = 0.0;
  double trackWidthRatio = 0.0;
  double indicatorHeightRatio = 0.0;
  // The picture control's client size at the capture, in pixels.
  int captureClientWidth = 0;
  int captureClientHeight = 0;

  friend constexpr bool operator==(const OverlayCapture&, const OverlayCapture&) = default;
};

// The fitted picture of a refit: the picture control's client size and the
// unrounded size of the picture scaled proportionally into it, in pixels.
struct RefitFrame {
  int imageClientWidth = 0;
  int imageClientHeight = 0;
  double clientAspect = 0.0;  // height / width
  double fittedWidth = 0.0;
  double fittedHeight = 0.0;

  friend constexpr bool operator==(const RefitFrame&, const RefitFrame&) = default;
};

// Records the designed geometry: the picture control's client size, the two
// readouts' font sizes (points), the boxes of the track mark, the voltmeter
// readout, the ammeter readout and the slider indicator, and the bitmap size.
OverlayCapture captureOverlays(int clientWidth, int clientHeight, int ammeterFontSize,
                               int voltmeterFontSize, OverlayBox track, OverlayBox voltmeter,
                               OverlayBox ammeter, OverlayBox indicator, int pictureWidth,
                               int pictureHeight);

// The frame before any refit: the capture's client area, taken as fitted.
RefitFrame initialFrame(const OverlayCapture& capture);

// Fits the picture into a client area. Where the picture is in proportion
// at least as tall as the area, the height limits; otherwise the width.
RefitFrame fitFrame(const OverlayCapture& capture, int clientWidth, int clientHeight);

// A readout's font size in points for the frame, from its captured ratio.
int readoutFontSize(double fontRatio, const RefitFrame& frame);

// The track mark's width for the frame, in pixels.
int trackWidth(const OverlayCapture& capture, const RefitFrame& frame);

// The slider indicator's height for the frame, in pixels.
int indicatorHeight(const OverlayCapture& capture, const RefitFrame& frame);

// Places an overlay of the given size so that its centre lands at the
// fractions (centerX, centerY) of the fitted picture, which is centred in the
// client area.
OverlayBox placeOverlay(double centerX, double centerY, int width, int height,
                        const RefitFrame& frame);

// Where placeOverlay puts the centre of a box whose centre fractions are
// (centerX, centerY), in the panel's pixels, before the box's edges are
// rounded to whole pixels (which moves the centre by half a pixel at most).
struct OverlayCentre {
  double x = 0.0;
  double y = 0.0;
};
OverlayCentre overlayCentre(double centerX, double centerY, const RefitFrame& frame);

// The widest extent, in whole pixels, that a box centred on `centre` (as
// placeOverlay centres it, within half a pixel) can have while keeping
// `spare` pixels clear of both ends of the span from `low` to `high` (edges
// in pixels, `high` past the span's last pixel). Zero when there is no room.
int roomAround(double centre, double low, double high, int spare);

// Every overlay's box after a refit.
struct OverlayPlaces {
  OverlayBox track;
  OverlayBox voltmeter;
  OverlayBox ammeter;
  OverlayBox indicator;

  friend constexpr bool operator==(const OverlayPlaces&, const OverlayPlaces&) = default;
};

// The whole placing step of a refit, once the readouts have taken their new
// fonts and sizes: the track gets its new width and keeps its height, the
// indicator its new height and keeps its width.
OverlayPlaces placeOverlays(const OverlayCapture& capture, const RefitFrame& frame, int trackHeight,
                            OverlaySize voltmeter, OverlaySize ammeter, int indicatorWidth);

// The indicator's left edge for a slider position 0..1040 on a track mark
// with the given left edge and width; none for any other position.
std::optional<int> indicatorLeftForSlider(std::int32_t position, int trackLeft, int trackWidth);

// The slider position 0..1040 whose indicator's left edge stands nearest to
// `left` on a track mark with the given left edge and width: the inverse of
// indicatorLeftForSlider, held to the slider's range. A dragged indicator
// sets the slider so.
std::int32_t sliderForIndicatorLeft(int left, int trackLeft, int trackWidth);

// Records the indicator's centre again from its current box, measured in the
// fitted picture of the frame, so that the next refit puts it back at the
// same place on the track whatever the area's proportions. The placing rule
// scales the centre, not the left edge, of the 2-px indicator, and the
// recorded box holds the slider offset rounded to a pixel, so a refit at a
// much larger scale s lands the left edge up to about (s - 1) + s / 2 px from
// the slider's place there; back at the scale of the recording it is exact.
void recordIndicatorCenter(OverlayCapture& capture, OverlayBox indicator, const RefitFrame& frame);

}  // namespace layout
