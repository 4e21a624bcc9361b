// SPDX-License-Identifier: GPL-3.0-or-later
// Capture, fitting, placing and the slider step of the overlay layout.
#include "layout/overlay_layout.h"

#include <cmath>

#include "model/bench_ranges.h"

namespace layout {

namespace {

// Rounds half to even, as every value written into a control is rounded.
int roundToPixel(long double value) {
  return static_cast<int>(static_cast<std::int64_t>(std::nearbyint(value)));
}

// A centre as a fraction of a length: (start + size / 2) / length.
double centerFraction(int start, int size, long double length) {
  return static_cast<double>((start + size / 2.0L) / length);
}

// A centre as a fraction of the fitted length, which is centred in the client
// length with an equal margin on either side.
double fittedCenterFraction(int start, int size, int clientLength, long double fittedLength) {
  return static_cast<double>((start + size / 2.0L - (clientLength - fittedLength) / 2.0L) /
                             fittedLength);
}

}  // namespace

OverlayCapture captureOverlays(int clientWidth, int clientHeight, int ammeterFontSize,
                               int voltmeterFontSize, OverlayBox track, OverlayBox voltmeter,
                               OverlayBox ammeter, OverlayBox indicator, int pictureWidth,
                               int pictureHeight) {
  const long double cw = clientWidth;
  const long double ch = clientHeight;
  OverlayCapture c;
  c.CaptureClientWidth = clientWidth;
  c.CaptureClientHeight = clientHeight;

  c.AmmeterFontRatio = static_cast<double>(ammeterFontSize / cw);
  c.VoltmeterFontRatio = static_cast<double>(voltmeterFontSize / cw);

  c.TrackCenterY = centerFraction(track.top, track.height, ch);
  c.TrackCenterX = centerFraction(track.left, track.width, cw);
  c.VoltmeterCenterY = centerFraction(voltmeter.top, voltmeter.height, ch);
  c.VoltmeterCenterX = centerFraction(voltmeter.left, voltmeter.width, cw);
  c.AmmeterCenterY = centerFraction(ammeter.top, ammeter.height, ch);
  c.AmmeterCenterX = centerFraction(ammeter.left, ammeter.width, cw);
  c.IndicatorCenterY = centerFraction(indicator.top, indicator.height, ch);
  c.IndicatorCenterX = centerFraction(indicator.left, indicator.width, cw);

  c.IndicatorHeightRatio = static_cast<double>(indicator.height / ch);
  c.TrackWidthRatio = static_cast<double>(track.width / cw);

  c.PictureHeight = pictureHeight;
  c.PictureWidth = pictureWidth;
  c.PictureAspect = static_cast<double>(static_cast<long double>(pictureHeight) / pictureWidth);
  return c;
}

RefitFrame initialFrame(const OverlayCapture& capture) {
  RefitFrame f;
  f.ImageClientWidth = capture.CaptureClientWidth;
  f.ImageClientHeight = capture.CaptureClientHeight;
  f.ClientAspect =
      static_cast<double>(static_cast<long double>(f.ImageClientHeight) / f.ImageClientWidth);
  f.FittedWidth = f.ImageClientWidth;
  f.FittedHeight = f.ImageClientHeight;
  return f;
}

RefitFrame fitFrame(const OverlayCapture& capture, int clientWidth, int clientHeight) {
  RefitFrame f;
  f.ImageClientHeight = clientHeight;
  f.ImageClientWidth = clientWidth;
  f.ClientAspect = static_cast<double>(static_cast<long double>(clientHeight) / clientWidth);
  if (capture.PictureAspect >= f.ClientAspect) {
    f.FittedHeight = clientHeight;
    f.FittedWidth =
        static_cast<double>(clientHeight / static_cast<long double>(capture.PictureAspect));
  } else {
    f.FittedHeight =
        static_cast<double>(clientWidth * static_cast<long double>(capture.PictureAspect));
    f.FittedWidth = clientWidth;
  }
  return f;
}

int readoutFontSize(double fontRatio, const RefitFrame& frame) {
  return roundToPixel(static_cast<long double>(fontRatio) * frame.FittedWidth);
}

int trackWidth(const OverlayCapture& capture, const RefitFrame& frame) {
  return roundToPixel(static_cast<long double>(frame.FittedWidth) * capture.TrackWidthRatio);
}

int indicatorHeight(const OverlayCapture& capture, const RefitFrame& frame) {
  return roundToPixel(static_cast<long double>(frame.FittedHeight) * capture.IndicatorHeightRatio);
}

OverlayBox placeOverlay(double centerX, double centerY, int width, int height,
                        const RefitFrame& frame) {
  const long double fw = frame.FittedWidth;
  const long double fh = frame.FittedHeight;
  OverlayBox box{0, 0, width, height};
  box.top = roundToPixel(centerY * fh + (frame.ImageClientHeight - fh) / 2.0L - height / 2.0L);
  box.left = roundToPixel(centerX * fw + (frame.ImageClientWidth - fw) / 2.0L - width / 2.0L);
  return box;
}

OverlayPlaces placeOverlays(const OverlayCapture& capture, const RefitFrame& frame, int trackHeight,
                            OverlaySize voltmeter, OverlaySize ammeter, int indicatorWidth) {
  OverlayPlaces places;
  places.track = placeOverlay(capture.TrackCenterX, capture.TrackCenterY,
                              trackWidth(capture, frame), trackHeight, frame);
  places.voltmeter = placeOverlay(capture.VoltmeterCenterX, capture.VoltmeterCenterY,
                                  voltmeter.width, voltmeter.height, frame);
  places.ammeter = placeOverlay(capture.AmmeterCenterX, capture.AmmeterCenterY, ammeter.width,
                                ammeter.height, frame);
  places.indicator = placeOverlay(capture.IndicatorCenterX, capture.IndicatorCenterY,
                                  indicatorWidth, indicatorHeight(capture, frame), frame);
  return places;
}

std::optional<int> indicatorLeftForSlider(std::int32_t position, int trackLeft, int trackWidth) {
  if (position < model::kSliderRange.minimum || position > model::kSliderRange.maximum)
    return std::nullopt;
  const long double pixelsPerStep =
      trackWidth / static_cast<long double>(model::kSliderRange.maximum);
  return trackLeft + roundToPixel(position * pixelsPerStep);
}

void recordIndicatorCenter(OverlayCapture& capture, OverlayBox indicator, const RefitFrame& frame) {
  capture.IndicatorCenterY = fittedCenterFraction(indicator.top, indicator.height,
                                                  frame.ImageClientHeight, frame.FittedHeight);
  capture.IndicatorCenterX = fittedCenterFraction(indicator.left, indicator.width,
                                                  frame.ImageClientWidth, frame.FittedWidth);
}

}  // namespace layout
