// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the ray's pen path and of erasing and redrawing the ray set.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "light/ray_drawing.h"
#include "light/ray_geometry.h"
#include "recording_canvas.h"

namespace {

using testing_support::CanvasCall;
using testing_support::RecordingCanvas;

// One ray is a move to its start, 150 wave lines and the arrowhead's five
// pen moves.
constexpr std::size_t kCallsPerRay = 156;

constexpr picture::Rgb kRed{255, 0, 0};
// Recorded points are compared after subtracting this start, so the expected values are offsets
// from the ray's origin.
constexpr int kX = 290;
constexpr int kY = 12;

// One expected pen call: its index in the recording, its kind, and its offset from the ray's start
// in pixels.
struct PenStep {
  std::string name;
  std::size_t call;
  CanvasCall::Kind kind;
  int dx;
  int dy;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in failure
// messages.
void PrintTo(const PenStep& c, std::ostream* os) {
  *os << c.name;
}

// GoogleTest builds a new fixture for each parameter, so every case sees a canvas holding exactly
// one ray.
class RayPathTest : public ::testing::TestWithParam<PenStep> {
 protected:
  void SetUp() override { light::drawRay(canvas, kX, kY, kRed, light::RayDirection); }
  RecordingCanvas canvas;
};

TEST_P(RayPathTest, PutsThePointAtItsOffset) {
  const PenStep& step = GetParam();
  // This must be an ASSERT: it ends the test before a short recording could be indexed out of
  // range.
  ASSERT_EQ(canvas.calls.size(), kCallsPerRay);
  const CanvasCall& call = canvas.calls[step.call];
  EXPECT_EQ(call.kind, step.kind);
  EXPECT_EQ(call.x1 - kX, step.dx);
  EXPECT_EQ(call.y1 - kY, step.dy);
}

// Call 0 is the opening move, calls 1 to 150 are the wave and 151 to 155 the arrowhead. Negative
// dx with positive dy means the ray runs left and down. Seen from the tip at (-38, 38), the barbs
// end at (1, -8) and (8, -1), mirror images about the ray's diagonal.
INSTANTIATE_TEST_SUITE_P(
    RayDirection, RayPathTest,
    ::testing::Values(PenStep{"StartsAtOrigin", 0, CanvasCall::MoveTo, 0, 0},
                      PenStep{"FirstWavePoint", 1, CanvasCall::LineTo, 0, 0},
                      PenStep{"WavePoint27HalvesToEven", 27, CanvasCall::LineTo, -10, 2},
                      PenStep{"WaveEnd", 150, CanvasCall::LineTo, -33, 33},
                      PenStep{"MoveToWaveEnd", 151, CanvasCall::MoveTo, -33, 33},
                      PenStep{"Tip", 152, CanvasCall::LineTo, -38, 38},
                      PenStep{"BarbAcrossPlus", 153, CanvasCall::LineTo, -37, 30},
                      PenStep{"MoveBackToTip", 154, CanvasCall::MoveTo, -38, 38},
                      PenStep{"BarbAcrossMinus", 155, CanvasCall::LineTo, -30, 37}),
    [](const ::testing::TestParamInfo<PenStep>& info) { return info.param.name; });

// The box spans the start and the wave's end at (-33, 33), so no swing of the wave may reach
// behind the one or past the other.
TEST(RayPath, WaveStaysInsideItsBox) {
  RecordingCanvas canvas;
  light::drawRay(canvas, kX, kY, kRed, light::RayDirection);
  ASSERT_EQ(canvas.calls.size(), kCallsPerRay);
  for (std::size_t i = 1; i <= 150; ++i) {
    const CanvasCall& call = canvas.calls[i];
    EXPECT_EQ(call.kind, CanvasCall::LineTo) << "wave point " << i;
    EXPECT_GE(call.x1 - kX, -33) << "wave point " << i;
    EXPECT_LE(call.x1 - kX, 0) << "wave point " << i;
    EXPECT_GE(call.y1 - kY, 0) << "wave point " << i;
    EXPECT_LE(call.y1 - kY, 33) << "wave point " << i;
  }
}

// Each recorded call carries the pen in force when it was made; the last two checks cover the
// state left on the canvas, which later drawing would inherit.
TEST(RayPath, DrawsWithAThreePixelPenAndLeavesItSo) {
  RecordingCanvas canvas;
  light::drawRay(canvas, kX, kY, kRed, light::RayDirection);
  for (const CanvasCall& call : canvas.calls) {
    EXPECT_EQ(call.pen, kRed);
    EXPECT_EQ(call.penWidth, 3);
  }
  EXPECT_EQ(canvas.penColor(), kRed);
  EXPECT_EQ(canvas.penWidth(), 3);
}

TEST(RayPath, DirectionIsThreeQuartersOfPi) {
  EXPECT_DOUBLE_EQ(light::RayDirection, 2.356194490192345);
  EXPECT_DOUBLE_EQ(light::RayDirection, 3.0 * std::numbers::pi / 4.0);
}

struct PlacedPoint {
  std::string name;
  double p;
  double q;
  double direction;
  // Holds offsets from the start point, not absolute picture coordinates.
  light::PicturePoint expected;
};

void PrintTo(const PlacedPoint& c, std::ostream* os) {
  *os << c.name;
}

class RayPointTest : public ::testing::TestWithParam<PlacedPoint> {};

// From (100, 200): 5 px a unit, each pixel coordinate rounded half to even.
TEST_P(RayPointTest, TurnsAndScales) {
  const PlacedPoint& c = GetParam();
  const light::PicturePoint got = light::placeRayPoint(100, 200, c.p, c.q, c.direction);
  EXPECT_EQ(got.x - 100, c.expected.x);
  EXPECT_EQ(got.y - 200, c.expected.y);
}

// With direction 0, p = 1 and q = 0.5 give (5, 2.5), which rounds to (5, 2), while p = 1.5 and q =
// -0.5 give (7.5, -2.5), which rounds to (8, -2). The turned cases show that a quarter turn points
// p down the picture and a half turn reverses both axes.
INSTANTIATE_TEST_SUITE_P(
    Frames, RayPointTest,
    ::testing::Values(PlacedPoint{"AlongXHalfGoesDownToEven", 1.0, 0.5, 0.0, {5, 2}},
                      PlacedPoint{"AlongXHalfGoesUpToEven", 1.5, -0.5, 0.0, {8, -2}},
                      PlacedPoint{"TurnedDownward", 2.0, 0.0, std::numbers::pi / 2.0, {0, 10}},
                      PlacedPoint{"TurnedBackward", 2.0, 1.0, std::numbers::pi, {-10, -5}}),
    [](const ::testing::TestParamInfo<PlacedPoint>& info) { return info.param.name; });

// One drawn ray of a redraw: its start and pen colour.
struct DrawnRay {
  light::RayOrigin origin;
  picture::Rgb pen;
  // Comparing whole vectors of rays with EXPECT_EQ needs this equality.
  friend bool operator==(const DrawnRay&, const DrawnRay&) = default;
};

// Cuts the recording into blocks of kCallsPerRay and reads only the first call of each, so 624
// calls give four rays. The rest of each path is not looked at here.
std::vector<DrawnRay> raysOf(const RecordingCanvas& canvas) {
  // A leftover part of a ray is reported here and then skipped by the loop's bound. EXPECT is used
  // because ASSERT cannot return from a function that yields a value.
  EXPECT_EQ(canvas.calls.size() % kCallsPerRay, 0u);
  std::vector<DrawnRay> rays;
  for (std::size_t i = 0; i + kCallsPerRay <= canvas.calls.size(); i += kCallsPerRay) {
    const CanvasCall& start = canvas.calls[i];
    EXPECT_EQ(start.kind, CanvasCall::MoveTo);
    rays.push_back({{start.x1, start.y1}, start.pen});
  }
  return rays;
}

struct IntensityCase {
  std::string name;
  std::int32_t intensity;
  std::vector<int> rays;  // numbered 1 to 3, in drawing order
};

void PrintTo(const IntensityCase& c, std::ostream* os) {
  *os << c.name;
}

class RedrawTest : public ::testing::TestWithParam<IntensityCase> {};

constexpr picture::Rgb kBackground{152, 253, 255};
constexpr picture::Rgb kGreen{0, 255, 0};

// The three background rays are expected whatever the intensity. For 151 the list is those three,
// then rays 1 and 2 in green, five in all; for 49 it is the three alone.
TEST_P(RedrawTest, ErasesAllThenDrawsThoseCalledFor) {
  const light::RayOrigins origins = picture::kRayOrigins;
  RecordingCanvas canvas;
  light::redrawRays(canvas, origins, kBackground, GetParam().intensity, kGreen);

  std::vector<DrawnRay> expected{
      {{270, 10}, kBackground}, {{290, 12}, kBackground}, {{310, 14}, kBackground}};
  for (const int ray : GetParam().rays) {
    // Rays are numbered from 1 but the origins are indexed from 0.
    expected.push_back({origins[static_cast<std::size_t>(ray - 1)], kGreen});
  }
  EXPECT_EQ(raysOf(canvas), expected);
  EXPECT_EQ(canvas.penWidth(), 3);
}

// Cases sit on both sides of each change in the ray count. A single ray is the middle one, number
// 2, and intensities outside 50 to 500 draw none.
INSTANTIATE_TEST_SUITE_P(
    Intensities, RedrawTest,
    ::testing::Values(IntensityCase{"Lowest50", 50, {2}}, IntensityCase{"OneRayTo150", 150, {2}},
                      IntensityCase{"TwoRaysFrom151", 151, {1, 2}},
                      IntensityCase{"TwoRaysTo250", 250, {1, 2}},
                      IntensityCase{"ThreeRaysFrom251", 251, {1, 2, 3}},
                      IntensityCase{"ThreeRaysTo500", 500, {1, 2, 3}},
                      IntensityCase{"TypedFive", 5, {}}, IntensityCase{"Below50", 49, {}},
                      IntensityCase{"Above500", 501, {}}, IntensityCase{"Zero", 0, {}}),
    [](const ::testing::TestParamInfo<IntensityCase>& info) { return info.param.name; });

TEST(Rays, EraseDrawsAllThreeInTheBackground) {
  RecordingCanvas canvas;
  light::eraseRays(canvas, picture::kRayOrigins, kBackground);
  const std::vector<DrawnRay> expected{
      {{270, 10}, kBackground}, {{290, 12}, kBackground}, {{310, 14}, kBackground}};
  EXPECT_EQ(raysOf(canvas), expected);
  // Erasing leaves the background colour in the pen, so whatever draws next has to set its own.
  EXPECT_EQ(canvas.penColor(), kBackground);
}

// Erasing works only if the erasing ray covers exactly the drawn ray's path.
TEST(Rays, ErasingRetracesTheDrawnPath) {
  RecordingCanvas canvas;
  // Intensity 50 calls for ray 2 alone, so the recording holds the erasing of rays 1, 2 and 3 and
  // then the drawing of ray 2.
  light::redrawRays(canvas, picture::kRayOrigins, kBackground, 50, kGreen);
  ASSERT_EQ(canvas.calls.size(), 4 * kCallsPerRay);
  for (std::size_t i = 0; i < kCallsPerRay; ++i) {
    // Block 1, from call 156, erases ray 2 and block 3, from call 468, draws it. Kind and position
    // must match call by call; the pen is left out because its colour differs by design.
    const CanvasCall& erased = canvas.calls[kCallsPerRay + i];
    const CanvasCall& drawn = canvas.calls[3 * kCallsPerRay + i];
    EXPECT_EQ(erased.kind, drawn.kind) << "call " << i;
    EXPECT_EQ(erased.x1, drawn.x1) << "call " << i;
    EXPECT_EQ(erased.y1, drawn.y1) << "call " << i;
  }
}

}  // namespace
