// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the overlay layout: capture, refit at several window proportions,
// and the slider indicator's moves and their re-recording.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "layout/overlay_layout.h"

namespace layout {

// GoogleTest finds this overload by argument-dependent lookup, so it has to sit in the same
// namespace as OverlayBox; elsewhere a failed box comparison would not print these numbers.
void PrintTo(const OverlayBox& b, std::ostream* os) {
  *os << "(" << b.left << ", " << b.top << ", " << b.width << " x " << b.height << ")";
}

}  // namespace layout

namespace {

using layout::OverlayBox;
using layout::OverlayCapture;
using layout::OverlayPlaces;
using layout::OverlaySize;
using layout::RefitFrame;

// The designed geometry at a picture-control client area of 512 x 365.
constexpr int kDesignWidth = 512;
constexpr int kDesignHeight = 365;
// Boxes are left, top, width, height in client pixels. The track's centre is therefore 136 + 135 /
// 2 = 203.5 across and 285 + 13 / 2 = 291.5 down, the values the capture test expects.
constexpr OverlayBox kTrack{136, 285, 135, 13};
constexpr OverlayBox kVoltmeter{138, 218, 69, 16};
constexpr OverlayBox kAmmeter{265, 176, 59, 16};
// The designed indicator is centred on x = 136, the track's left edge, so its own left edge is one
// pixel to the left of where slider position 0 puts it.
constexpr OverlayBox kIndicator{135, 261, 2, 20};
constexpr int kFontSize = 10;  // both readouts, in points

// Returns a fresh capture on each call, so a test can alter one copy and still compare it with an
// untouched one. 850 and 607 are the picture's own width and height.
OverlayCapture designCapture() {
  return layout::captureOverlays(kDesignWidth, kDesignHeight, kFontSize, kFontSize, kTrack,
                                 kVoltmeter, kAmmeter, kIndicator, 850, 607);
}

// The placing step with the readouts at their designed sizes.
OverlayPlaces placeAtDesignSizes(const OverlayCapture& capture, const RefitFrame& frame) {
  // Only the track's height, the readouts' sizes and the indicator's width are passed in; the
  // track's width and the indicator's height follow from the capture and the frame.
  return layout::placeOverlays(capture, frame, kTrack.height, {kVoltmeter.width, kVoltmeter.height},
                               {kAmmeter.width, kAmmeter.height}, kIndicator.width);
}

TEST(OverlayCapture, TakesFractionsOfTheClientArea) {
  const OverlayCapture c = designCapture();
  EXPECT_EQ(c.pictureWidth, 850);
  EXPECT_EQ(c.pictureHeight, 607);
  EXPECT_DOUBLE_EQ(c.pictureAspect, 607.0 / 850.0);
  EXPECT_DOUBLE_EQ(c.ammeterFontRatio, 10.0 / 512.0);
  // Font ratios are points per pixel of client width, not of height.
  EXPECT_DOUBLE_EQ(c.voltmeterFontRatio, 10.0 / 512.0);
  EXPECT_DOUBLE_EQ(c.trackWidthRatio, 135.0 / 512.0);
  EXPECT_DOUBLE_EQ(c.indicatorHeightRatio, 20.0 / 365.0);
  // Centres are kept with their half pixels: horizontal ones are divided by the client width 512,
  // vertical ones by the height 365.
  EXPECT_DOUBLE_EQ(c.trackCenterX, 203.5 / 512.0);
  EXPECT_DOUBLE_EQ(c.trackCenterY, 291.5 / 365.0);
  EXPECT_DOUBLE_EQ(c.indicatorCenterX, 136.0 / 512.0);
  EXPECT_DOUBLE_EQ(c.indicatorCenterY, 271.0 / 365.0);
}

struct RefitCase {
  // Becomes part of the test's name, so it must be unique in the suite and hold only letters,
  // digits and underscores.
  std::string name;
  int clientWidth;
  int clientHeight;
  double fittedWidth;  // to within 0.005 px
  double fittedHeight;
  int fontSize;  // both readouts
  int trackWidth;
  int indicatorHeight;
  std::optional<OverlayPlaces> places;  // with the readouts at their designed sizes
};

void PrintTo(const RefitCase& c, std::ostream* os) {
  *os << c.name;
}

class RefitTest : public ::testing::TestWithParam<RefitCase> {};

// Runs the refit in the order the layout functions depend on: capture, fitted frame, sizes, then
// places. The sizes are checked twice, once from their own functions and once inside the placed
// boxes, so the two cannot drift apart.
TEST_P(RefitTest, FitsThePictureAndPlacesTheOverlays) {
  const RefitCase& c = GetParam();
  const OverlayCapture capture = designCapture();
  const RefitFrame frame = layout::fitFrame(capture, c.clientWidth, c.clientHeight);

  EXPECT_EQ(frame.imageClientWidth, c.clientWidth);
  EXPECT_EQ(frame.imageClientHeight, c.clientHeight);
  // The picture keeps its 850:607 shape and the tighter side limits it. At 800 x 365 the height
  // does, giving 365 * 850 / 607 = 511.12; at 512 x 621 the width does, giving 512 * 607 / 850 =
  // 365.63.
  EXPECT_NEAR(frame.fittedWidth, c.fittedWidth, 0.005);
  EXPECT_NEAR(frame.fittedHeight, c.fittedHeight, 0.005);
  EXPECT_EQ(layout::readoutFontSize(capture.ammeterFontRatio, frame), c.fontSize);
  EXPECT_EQ(layout::readoutFontSize(capture.voltmeterFontRatio, frame), c.fontSize);
  // Sizes follow the fitted picture, not the client area. At 1695 x 858 the track is 135 / 512 *
  // 1201.48 = 316.8, rounded to 317, while the client width would give about 447.
  EXPECT_EQ(layout::trackWidth(capture, frame), c.trackWidth);
  EXPECT_EQ(layout::indicatorHeight(capture, frame), c.indicatorHeight);

  const OverlayPlaces places = placeAtDesignSizes(capture, frame);
  EXPECT_EQ(places.track.width, c.trackWidth);
  EXPECT_EQ(places.track.height, kTrack.height);
  EXPECT_EQ(places.indicator.width, kIndicator.width);
  EXPECT_EQ(places.indicator.height, c.indicatorHeight);
  // A case without expected places, such as the large one, still has its sizes checked above.
  if (c.places) {
    EXPECT_EQ(places.track, c.places->track);
    EXPECT_EQ(places.voltmeter, c.places->voltmeter);
    EXPECT_EQ(places.ammeter, c.places->ammeter);
    EXPECT_EQ(places.indicator, c.places->indicator);
  }
}

// Spare room is split evenly on both sides: 800 - 512 leaves 288, so each box moves 144 right (136
// to 280), and 621 - 365 leaves 256, so each moves 128 down (285 to 413).
INSTANTIATE_TEST_SUITE_P(
    ClientSizes, RefitTest,
    ::testing::Values(
        RefitCase{"DesignSizeKeepsEverything", 512, 365, 511.12, 365.0, 10, 135, 20,
                  OverlayPlaces{kTrack, kVoltmeter, kAmmeter, kIndicator}},
        RefitCase{
            "WiderMovesAll144Right", 800, 365, 511.12, 365.0, 10, 135, 20,
            OverlayPlaces{
                {280, 285, 135, 13}, {282, 218, 69, 16}, {409, 176, 59, 16}, {279, 261, 2, 20}}},
        RefitCase{
            "TallerWidthLimits", 512, 621, 512.0, 365.63, 10, 135, 20,
            OverlayPlaces{
                {136, 413, 135, 13}, {138, 346, 69, 16}, {265, 304, 59, 16}, {135, 389, 2, 20}}},
        RefitCase{"LargeScalesFontsAndSizes", 1695, 858, 1201.48, 858.0, 23, 317, 47,
                  std::nullopt}),
    [](const ::testing::TestParamInfo<RefitCase>& info) { return info.param.name; });

// The initial frame takes the whole client area as its fitted size, 512 wide, whereas fitting the
// picture to the same area gives 511.12.
TEST(Refit, BeforeAnyRefitTheFrameIsTheCaptureClientArea) {
  const RefitFrame frame = layout::initialFrame(designCapture());
  EXPECT_EQ(frame.imageClientWidth, 512);
  EXPECT_EQ(frame.imageClientHeight, 365);
  EXPECT_DOUBLE_EQ(frame.fittedWidth, 512.0);
  EXPECT_DOUBLE_EQ(frame.fittedHeight, 365.0);
}

struct SliderCase {
  std::string name;
  std::int32_t position;
  std::optional<int> offset;  // from the track's left edge; none leaves the indicator
};

void PrintTo(const SliderCase& c, std::ostream* os) {
  *os << c.name;
}

class SliderTest : public ::testing::TestWithParam<SliderCase> {};

TEST_P(SliderTest, PutsTheIndicatorOnTheTrack) {
  const std::optional<int> left =
      layout::indicatorLeftForSlider(GetParam().position, kTrack.left, kTrack.width);
  // Must come before the dereferences below: a position outside 0 to 1040 gives no value, and both
  // sides have to agree on that.
  ASSERT_EQ(left.has_value(), GetParam().offset.has_value());
  if (left) {
    EXPECT_EQ(*left - kTrack.left, *GetParam().offset);
  }
}

// The offset is position * 135 / 1040, with halves going to the even pixel: 312 gives 40.5 and
// becomes 40, 520 gives 67.5 and becomes 68. 1039 gives 134.87 and already reaches the end, 135.
INSTANTIATE_TEST_SUITE_P(Positions, SliderTest,
                         ::testing::Values(SliderCase{"ZeroOnTrackLeft", 0, 0},
                                           SliderCase{"FullOnTrackEnd", 1040, 135},
                                           SliderCase{"HalfGoesDownToEven", 312, 40},
                                           SliderCase{"HalfGoesUpToEven", 520, 68},
                                           SliderCase{"LastButOneRoundsToEnd", 1039, 135},
                                           SliderCase{"AboveRangeLeaves", 2000, std::nullopt},
                                           SliderCase{"JustAboveRangeLeaves", 1041, std::nullopt},
                                           SliderCase{"NegativeLeaves", -5, std::nullopt}),
                         [](const ::testing::TestParamInfo<SliderCase>& info) {
                           return info.param.name;
                         });

struct ClientArea {
  int width;
  int height;
};

struct ResliderCase {
  std::string name;
  std::optional<ClientArea> before;  // the refit before the slider change; none: no refit yet
  std::int32_t position;
  ClientArea after;
};

void PrintTo(const ResliderCase& c, std::ostream* os) {
  *os << c.name;
}

class ResliderTest : public ::testing::TestWithParam<ResliderCase> {};

// The slider is moved in a window of one proportion; the next refit, in a
// window of another, must put the indicator back at the slider's place on the
// track and at its own height. The placing rule scales the centre of the
// 2-px indicator, not its left edge, so growing the picture by a factor s
// moves the left edge up to (s - 1) px right of the scaled place, and the
// half pixel to which the slider's offset was rounded grows to s / 2; those,
// and a pixel of rounding, are the tolerance (one pixel at s <= 1).
TEST_P(ResliderTest, NextRefitKeepsTheSliderPlace) {
  const ResliderCase& c = GetParam();
  OverlayCapture capture = designCapture();
  RefitFrame frame = layout::initialFrame(capture);
  OverlayPlaces places{kTrack, kVoltmeter, kAmmeter, kIndicator};
  // Without an earlier refit the slider moves over the designed boxes in the initial frame;
  // otherwise both the frame and the boxes come from the first refit, and they must match each
  // other.
  if (c.before) {
    frame = layout::fitFrame(capture, c.before->width, c.before->height);
    places = placeAtDesignSizes(capture, frame);
  }

  OverlayBox indicator = places.indicator;
  const std::optional<int> left =
      layout::indicatorLeftForSlider(c.position, places.track.left, places.track.width);
  ASSERT_TRUE(left.has_value());
  indicator.left = *left;
  // The centre is recorded against the frame the indicator was moved in, before the next refit is
  // computed. Without this step the refit would return the indicator to its designed place.
  layout::recordIndicatorCenter(capture, indicator, frame);

  // An unaltered capture gives the reference for what a slider move must not change: the
  // indicator's top and the whole track.
  const OverlayCapture unmoved = designCapture();
  const RefitFrame next = layout::fitFrame(capture, c.after.width, c.after.height);
  const OverlayPlaces moved = placeAtDesignSizes(capture, next);
  const OverlayPlaces designed = placeAtDesignSizes(unmoved, next);

  const std::optional<int> want =
      layout::indicatorLeftForSlider(c.position, moved.track.left, moved.track.width);
  ASSERT_TRUE(want.has_value());
  // From 1000 x 365 to 1695 x 858 the scale is 1201.48 / 511.12 = 2.35, so the tolerance is 1 +
  // 1.35 + 1.18, about 3.5 pixels. From 512 x 621 to 800 x 365 it is just below 1 and the
  // tolerance stays at one pixel.
  const double scale = next.fittedWidth / frame.fittedWidth;
  const double growth = std::max(0.0, scale - 1.0);
  EXPECT_NEAR(moved.indicator.left, *want, 1.0 + growth + (growth > 0.0 ? scale / 2.0 : 0.0));
  EXPECT_NEAR(moved.indicator.top, designed.indicator.top, 1);
  EXPECT_EQ(moved.track, designed.track);
}

INSTANTIATE_TEST_SUITE_P(
    Proportions, ResliderTest,
    ::testing::Values(ResliderCase{"WideThenTall", ClientArea{800, 365}, 520, {512, 621}},
                      ResliderCase{"TallThenWide", ClientArea{512, 621}, 312, {800, 365}},
                      ResliderCase{"WideThenLarge", ClientArea{1000, 365}, 520, {1695, 858}},
                      ResliderCase{"TallThenLarge", ClientArea{512, 900}, 312, {1695, 858}},
                      ResliderCase{"DesignThenWide", ClientArea{512, 365}, 933, {1400, 400}},
                      ResliderCase{"BeforeAnyRefitThenWide", std::nullopt, 1040, {1400, 400}}),
    [](const ::testing::TestParamInfo<ResliderCase>& info) { return info.param.name; });

TEST(Reslider, RecordsOnlyTheIndicatorCentre) {
  const OverlayCapture before = designCapture();
  OverlayCapture after = before;
  const RefitFrame frame = layout::fitFrame(before, 800, 365);
  // This box is centred on (401, 210), well away from the designed indicator in both directions,
  // so both recorded fractions have to change.
  layout::recordIndicatorCenter(after, {400, 200, 2, 20}, frame);

  EXPECT_NE(after.indicatorCenterX, before.indicatorCenterX);
  EXPECT_NE(after.indicatorCenterY, before.indicatorCenterY);
  // With the two centre fractions put back, the equality below covers the remaining fields and
  // fails if recording touched one of them.
  after.indicatorCenterX = before.indicatorCenterX;
  after.indicatorCenterY = before.indicatorCenterY;
  EXPECT_TRUE(after == before);
}

}  // namespace
