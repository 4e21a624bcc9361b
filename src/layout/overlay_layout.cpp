// SPDX-License-Identifier: GPL-3.0-or-later
// Capture, fitting, placing and the slider step of the overlay layout.
#include "layout/overlay_layout.h"

#include <algorithm>
#include <cmath>

#include "model/bench_ranges.h"
#include "numeric/extended.h"

namespace layout {

namespace {

// Rounds half to even, as every value written into a control is rounded.
int roundToPixel(numeric::Extended value) {
  // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  return static_cast<int>(static_cast<std::int64_t>(numeric::nearbyint(value)));
}

// A centre as a fraction of a length: (start + size / 2) / length.
double centerFraction(int start, int size, numeric::Extended length) {
  // Dividing by 2.0L keeps the half pixel of an odd size: a box from 100, 51 wide, in a length of
  // 1000 has its centre at 0.1255.
  return static_cast<double>((start + size / 2.0L) / length);
}

// A centre as a fraction of the fitted length, which is centred in the client
// length with an equal margin on either side.
double fittedCenterFraction(int start, int size, int clientLength, numeric::Extended fittedLength) {
  // Undoes placeOverlay() apart from its rounding. With a client length of 1000 and a fitted
  // length of 800 the margin is 100, so a box from 480, 40 wide, gives (500 - 100) / 800 = 0.5.
  return static_cast<double>((start + size / 2.0L - (clientLength - fittedLength) / 2.0L) /
                             fittedLength);
}

}  // namespace

// Turns pixel places into fractions of the whole client area, with no margins taken off.
// initialFrame() matches this by taking the client area as the fitted one, so placing the overlays
// in that frame gives back the captured places. The client's sizes and the picture's width are
// divisors and must not be zero.
OverlayCapture captureOverlays(int clientWidth, int clientHeight, int ammeterFontSize,
                               int voltmeterFontSize, OverlayBox track, OverlayBox voltmeter,
                               OverlayBox ammeter, OverlayBox indicator, int pictureWidth,
                               int pictureHeight) {
  const numeric::Extended cw = clientWidth;
  const numeric::Extended ch = clientHeight;
  OverlayCapture c;
  c.captureClientWidth = clientWidth;
  c.captureClientHeight = clientHeight;

  // Both fonts are measured against the width alone. A size of 12 at a width of 800 is 0.015,
  // which readoutFontSize() makes 18 at a fitted width of 1200.
  c.ammeterFontRatio = static_cast<double>(ammeterFontSize / cw);
  c.voltmeterFontRatio = static_cast<double>(voltmeterFontSize / cw);

  c.trackCenterY = centerFraction(track.top, track.height, ch);
  c.trackCenterX = centerFraction(track.left, track.width, cw);
  c.voltmeterCenterY = centerFraction(voltmeter.top, voltmeter.height, ch);
  c.voltmeterCenterX = centerFraction(voltmeter.left, voltmeter.width, cw);
  c.ammeterCenterY = centerFraction(ammeter.top, ammeter.height, ch);
  c.ammeterCenterX = centerFraction(ammeter.left, ammeter.width, cw);
  c.indicatorCenterY = centerFraction(indicator.top, indicator.height, ch);
  c.indicatorCenterX = centerFraction(indicator.left, indicator.width, cw);

  // Only these two sizes scale with the picture. The indicator's width, the track's height and the
  // sizes of both meters are given to placeOverlays() by its caller.
  c.indicatorHeightRatio = static_cast<double>(indicator.height / ch);
  c.trackWidthRatio = static_cast<double>(track.width / cw);

  c.pictureHeight = pictureHeight;
  c.pictureWidth = pictureWidth;
  // Height over width, the same way round as the frame's clientAspect, since fitFrame() compares
  // the two.
  c.pictureAspect =
      static_cast<double>(static_cast<numeric::Extended>(pictureHeight) / pictureWidth);
  return c;
}

// The picture's own aspect plays no part here, unlike in fitFrame(): the fitted size is the client
// size at capture, so both margins are zero.
RefitFrame initialFrame(const OverlayCapture& capture) {
  RefitFrame f;
  f.imageClientWidth = capture.captureClientWidth;
  f.imageClientHeight = capture.captureClientHeight;
  f.clientAspect =
      static_cast<double>(static_cast<numeric::Extended>(f.imageClientHeight) / f.imageClientWidth);
  f.fittedWidth = f.imageClientWidth;
  f.fittedHeight = f.imageClientHeight;
  return f;
}

RefitFrame fitFrame(const OverlayCapture& capture, int clientWidth, int clientHeight) {
  RefitFrame f;
  f.imageClientHeight = clientHeight;
  f.imageClientWidth = clientWidth;
  f.clientAspect = static_cast<double>(static_cast<numeric::Extended>(clientHeight) / clientWidth);
  // The picture is relatively taller than the client area, so the height limits it. An aspect of
  // 0.5 in a client of 1000 by 400 gives 800 by 400, with 100 free on either side.
  if (capture.pictureAspect >= f.clientAspect) {
    f.fittedHeight = clientHeight;
    f.fittedWidth =
        static_cast<double>(clientHeight / static_cast<numeric::Extended>(capture.pictureAspect));
  } else {
    // Here the width limits it: the same picture in 1000 by 600 becomes 1000 by 500, with 50 free
    // above and below.
    f.fittedHeight =
        static_cast<double>(clientWidth * static_cast<numeric::Extended>(capture.pictureAspect));
    f.fittedWidth = clientWidth;
  }
  return f;
}

int readoutFontSize(double fontRatio, const RefitFrame& frame) {
  return roundToPixel(static_cast<numeric::Extended>(fontRatio) * frame.fittedWidth);
}

int trackWidth(const OverlayCapture& capture, const RefitFrame& frame) {
  return roundToPixel(static_cast<numeric::Extended>(frame.fittedWidth) * capture.trackWidthRatio);
}

int indicatorHeight(const OverlayCapture& capture, const RefitFrame& frame) {
  return roundToPixel(static_cast<numeric::Extended>(frame.fittedHeight) *
                      capture.indicatorHeightRatio);
}

// Scales the centre to the fitted picture, adds the margin and steps back half the box. A centre
// of 0.5 and a width of 40, with 800 fitted into 1000, give 400 + 100 - 20 = 480. Rounding comes
// once, at the end, so that the errors of the steps don't add up.
OverlayBox placeOverlay(double centerX, double centerY, int width, int height,
                        const RefitFrame& frame) {
  const numeric::Extended fw = frame.fittedWidth;
  const numeric::Extended fh = frame.fittedHeight;
  OverlayBox box{0, 0, width, height};
  box.top = roundToPixel(centerY * fh + (frame.imageClientHeight - fh) / 2.0L - height / 2.0L);
  box.left = roundToPixel(centerX * fw + (frame.imageClientWidth - fw) / 2.0L - width / 2.0L);
  return box;
}

// The point placeOverlay() centres a box on, in client pixels, left unrounded.
OverlayCentre overlayCentre(double centerX, double centerY, const RefitFrame& frame) {
  const numeric::Extended fw = frame.fittedWidth;
  const numeric::Extended fh = frame.fittedHeight;
  return {static_cast<double>(centerX * fw + (frame.imageClientWidth - fw) / 2.0L),
          static_cast<double>(centerY * fh + (frame.imageClientHeight - fh) / 2.0L)};
}

// The largest size a box centred on `centre` can have between `low` and `high`, keeping `spare`
// free at each end. The nearer end decides, as the box grows both ways: centre 100 between 0 and
// 300 with 5 to spare gives 2 * 94.5 = 189.
int roomAround(double centre, double low, double high, int spare) {
  // Half a pixel goes to the rounding of the box's edges.
  const numeric::Extended half =
      std::min<numeric::Extended>(centre - static_cast<numeric::Extended>(low),
                                  high - static_cast<numeric::Extended>(centre)) -
      spare - 0.5L;
  // A centre too near an end, or beyond it, leaves no room rather than a negative size.
  if (half <= 0)
    return 0;
  return static_cast<int>(numeric::floor(2 * half));
}

OverlayPlaces placeOverlays(const OverlayCapture& capture, const RefitFrame& frame, int trackHeight,
                            OverlaySize voltmeter, OverlaySize ammeter, int indicatorWidth) {
  OverlayPlaces places;
  places.track = placeOverlay(capture.trackCenterX, capture.trackCenterY,
                              trackWidth(capture, frame), trackHeight, frame);
  places.voltmeter = placeOverlay(capture.voltmeterCenterX, capture.voltmeterCenterY,
                                  voltmeter.width, voltmeter.height, frame);
  places.ammeter = placeOverlay(capture.ammeterCenterX, capture.ammeterCenterY, ammeter.width,
                                ammeter.height, frame);
  // The indicator goes to its recorded centre, not to a slider position, so a move must first be
  // stored with recordIndicatorCenter() to survive a new layout.
  places.indicator = placeOverlay(capture.indicatorCenterX, capture.indicatorCenterY,
                                  indicatorWidth, indicatorHeight(capture, frame), frame);
  return places;
}

std::optional<int> indicatorLeftForSlider(std::int32_t position, int trackLeft, int trackWidth) {
  if (position < model::kSliderRange.minimum || position > model::kSliderRange.maximum)
    return std::nullopt;
  // Position 0 falls on the track's left edge and the maximum on its right. Were the maximum 1000,
  // position 250 on a track 500 wide would lie 125 pixels in.
  const numeric::Extended pixelsPerStep =
      trackWidth / static_cast<numeric::Extended>(model::kSliderRange.maximum);
  // Only the offset is rounded, so a position lies equally far into the track wherever the track
  // stands.
  return trackLeft + roundToPixel(position * pixelsPerStep);
}

// The reverse of indicatorLeftForSlider(), to the nearest position. When the track has fewer
// pixels than the slider has steps, several positions share a pixel, and going there and back may
// not return the same one.
std::int32_t sliderForIndicatorLeft(int left, int trackLeft, int trackWidth) {
  const std::int32_t low = model::kSliderRange.minimum;
  const std::int32_t high = model::kSliderRange.maximum;
  // Avoids dividing by zero on a track without width.
  if (trackWidth <= 0)
    return low;
  const numeric::Extended steps = (static_cast<numeric::Extended>(left) - trackLeft) * high /
                                  static_cast<numeric::Extended>(trackWidth);
  // Clamped before the conversion, so that a place far off the track can't overflow the integer.
  // The result is always a position that indicatorLeftForSlider() accepts.
  return static_cast<std::int32_t>(std::clamp<numeric::Extended>(
      numeric::nearbyint(steps), static_cast<numeric::Extended>(low), high));
}

// `frame` must be the one the indicator's box was placed in, because its margins are taken off.
// The fractions then hold for later frames of other sizes; the height ratio stays as captured.
void recordIndicatorCenter(OverlayCapture& capture, OverlayBox indicator, const RefitFrame& frame) {
  capture.indicatorCenterY = fittedCenterFraction(indicator.top, indicator.height,
                                                  frame.imageClientHeight, frame.fittedHeight);
  capture.indicatorCenterX = fittedCenterFraction(indicator.left, indicator.width,
                                                  frame.imageClientWidth, frame.fittedWidth);
}

}  // namespace layout
