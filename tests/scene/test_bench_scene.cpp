// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the bench's scene: the rays drawn only when the light's settings
// change them, the canvas asked for only when something is drawn, a tick as
// rays, readings, then the electrons' moves, and readings that follow the
// settings without the animation advancing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "model/bench.h"
#include "model/bench_readings.h"
#include "model/electron_pool.h"
#include "picture/picture_geometry.h"
#include "recording_canvas.h"
#include "scene/bench_scene.h"

namespace {

using testing_support::CanvasCall;
using testing_support::RecordingCanvas;

// The wave and the arrowhead of one ray: the pen moved to its start, 150
// lines, then two moves and three lines.
constexpr std::size_t kCallsPerRay = 1 + 150 + 5;

struct Fixture {
  RecordingCanvas canvas;
  int asked = 0;  // how often the scene asked for the canvas
  scene::BenchScene scene{42, [this]() -> picture::Canvas& {
                            ++asked;
                            return canvas;
                          }};

  // The calls made by `action`, then forgotten.
  template <class Action>
  std::vector<CanvasCall> callsOf(Action action) {
    canvas.calls.clear();
    action();
    return std::exchange(canvas.calls, {});
  }
};

model::BenchSettings lit(std::int32_t intensity, std::int32_t frequency) {
  return {intensity, frequency, 520, true};
}

TEST(BenchScene, RaysAreDrawnWhenTheLightsSettingsChangeThem) {
  Fixture f;
  const auto show = [&f](const model::BenchSettings& s) {
    return f.callsOf([&] { f.scene.showLight(s); }).size();
  };
  // The light off from the start: nothing to erase.
  EXPECT_EQ(show({50, 300, 0, false}), 0U);
  EXPECT_EQ(f.asked, 0);
  // On: three rays erased, then ray 2.
  EXPECT_EQ(show(lit(50, 300)), 4 * kCallsPerRay);
  // The same rays in the same colour: nothing to draw.
  EXPECT_EQ(show(lit(150, 400)), 0U);
  // Another number of rays, another colour.
  EXPECT_EQ(show(lit(151, 400)), 5 * kCallsPerRay);
  EXPECT_EQ(show(lit(151, 401)), 5 * kCallsPerRay);
  // Out of range while typed: all erased, none drawn, and back.
  EXPECT_EQ(show(lit(5, 401)), 3 * kCallsPerRay);
  EXPECT_EQ(show(lit(500, 401)), 6 * kCallsPerRay);
  // Off erases all three once.
  EXPECT_EQ(show({500, 401, 0, false}), 3 * kCallsPerRay);
  EXPECT_EQ(show({200, 900, 0, false}), 0U);
  // A picture drawn anew holds no rays: the same lit settings draw them again.
  EXPECT_EQ(show(lit(500, 401)), 6 * kCallsPerRay);
  f.scene.pictureRedrawn();
  EXPECT_EQ(show(lit(500, 401)), 6 * kCallsPerRay);
  // The rays drawn are those of the light library, in the background colour
  // first.
  f.scene.pictureRedrawn();
  const std::vector<CanvasCall> calls = f.callsOf([&] { f.scene.showLight(lit(50, 300)); });
  EXPECT_TRUE(calls.front().pen == picture::kBackground);
  EXPECT_EQ(calls.front().x1, picture::kRayOrigins[0].x);
  EXPECT_TRUE(calls.back().pen == (picture::Rgb{255, 0, 0}));
  EXPECT_EQ(calls.back().penWidth, 3);
}

// With the light off and the pool empty a tick draws nothing, so the canvas
// is never asked for; the first frame with the light on draws the rays
// before the first electron, which therefore has the rays' pen.
TEST(BenchScene, ATickDrawsTheRaysThenTheElectrons) {
  Fixture f;
  f.scene.bench().setWorkFunction(1.0);
  for (int t = 0; t < 200; ++t)
    f.scene.tick({500, 2000, 520, false});
  EXPECT_EQ(f.asked, 0);
  std::vector<CanvasCall> calls;
  for (int t = 0; t < 6 && calls.size() <= 6 * kCallsPerRay; ++t) {
    for (const CanvasCall& call : f.callsOf([&] { f.scene.tick(lit(500, 2000)); }))
      calls.push_back(call);
  }
  ASSERT_GT(calls.size(), 6 * kCallsPerRay);
  for (std::size_t i = 0; i < 6 * kCallsPerRay; ++i)
    ASSERT_NE(calls[i].kind, CanvasCall::Ellipse) << i;
  const CanvasCall& disc = calls[6 * kCallsPerRay + 1];
  EXPECT_EQ(disc.kind, CanvasCall::Ellipse);
  EXPECT_EQ(disc.x1, picture::kCathodeColumn);
  EXPECT_TRUE(disc.brush == picture::kDiscColor);
  EXPECT_EQ(disc.penWidth, 3);
}

// A tick is the bench's step drawn: the same readings and moves as a bench
// of the same seed stepped alone, each move erased, then drawn unless the
// electron left the gap.
TEST(BenchScene, ATickIsTheBenchsStepDrawn) {
  Fixture f;
  model::Bench alone(42);
  f.scene.bench().setWorkFunction(2.0);
  alone.setWorkFunction(2.0);
  f.scene.showLight(lit(250, 1500));
  int drawn = 0;
  for (int t = 0; t < 300; ++t) {
    const model::BenchSettings settings{250, 1500, (t * 7) % 1041, true};
    model::ElectronMoves moves;
    const std::vector<CanvasCall> calls = f.callsOf([&] {
      const model::BenchStep step = f.scene.tick(settings);
      const model::BenchStep expected = alone.step(settings);
      ASSERT_TRUE(step.readings == expected.readings) << t;
      ASSERT_EQ(step.moves.count, expected.moves.count) << t;
      for (int m = 0; m < step.moves.count; ++m)
        ASSERT_EQ(step.moves.moves[m], expected.moves.moves[m]) << t;
      moves = step.moves;
    });
    std::size_t next = 0;
    for (const model::ElectronMove& move : moves) {
      ASSERT_LT(next, calls.size()) << t;
      EXPECT_TRUE(calls[next++].brush == picture::kDiscEraseColor) << t;
      if (!move.left) {
        ASSERT_LT(next, calls.size()) << t;
        EXPECT_TRUE(calls[next++].brush == picture::kDiscColor) << t;
        ++drawn;
      }
    }
    ASSERT_EQ(next, calls.size()) << t;
  }
  EXPECT_GT(drawn, 100);
}

// Reading the settings shows their readings but leaves the electrons and
// the emission counter as they were; the next advance emits and flies at
// the settings read, as a tick with them would.
TEST(BenchScene, ReadingDoesNotAdvanceTheAnimation) {
  Fixture f;
  Fixture twin;
  for (Fixture* x : {&f, &twin}) {
    x->scene.bench().setWorkFunction(1.0);
    for (int t = 0; t < 40; ++t)
      x->scene.tick(lit(500, 2000));
  }
  const model::ElectronPool pool = f.scene.bench().electrons();
  const double counter = f.scene.bench().emissionCounter();
  const model::BenchSettings typed{500, 2000, 1040, true};
  const std::vector<CanvasCall> calls =
      f.callsOf([&] { EXPECT_TRUE(f.scene.read(typed) == f.scene.bench().readingsFor(typed)); });
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(f.scene.bench().readings() == f.scene.bench().readingsFor(typed));
  EXPECT_TRUE(f.scene.bench().electrons().x == pool.x);
  EXPECT_EQ(f.scene.bench().emissionCounter(), counter);

  const model::ElectronMoves advanced = f.scene.advance();
  const model::ElectronMoves ticked = twin.scene.tick(typed).moves;
  ASSERT_GT(advanced.count, 0);
  ASSERT_EQ(advanced.count, ticked.count);
  for (int m = 0; m < ticked.count; ++m)
    EXPECT_EQ(advanced.moves[m], ticked.moves[m]) << m;
  EXPECT_TRUE(f.scene.bench().electrons().x == twin.scene.bench().electrons().x);
}

// The whole pool, compared field by field.
void expectSamePool(const model::ElectronPool& a, const model::ElectronPool& b, int t) {
  EXPECT_TRUE(a.x == b.x) << t;
  EXPECT_TRUE(a.row == b.row) << t;
  EXPECT_TRUE(a.flightTime == b.flightTime) << t;
  EXPECT_TRUE(a.kineticEnergy == b.kineticEnergy) << t;
}

// While paused, ticks show the readings of the settings and the rays the
// light calls for, and nothing of the pool moves: no slot is taken or freed,
// the emission counter keeps its count. Each step is one tick of a running
// twin, and after the pause the two go on alike; a step while running does
// nothing.
TEST(BenchScene, APauseHoldsThePoolAndAStepIsOneTick) {
  Fixture f;
  Fixture twin;
  for (Fixture* x : {&f, &twin}) {
    x->scene.bench().setWorkFunction(2.0);
    for (int t = 0; t < 100; ++t)
      x->scene.tick(lit(500, 500));
  }
  // Slow electrons (0.07 eV), a dozen in flight.
  const auto inFlight = [&f] {
    const auto& x = f.scene.bench().electrons().x;
    return std::count_if(x.begin(), x.end(), [](double at) { return at != model::kFreeSlot; });
  };
  EXPECT_GT(inFlight(), 5);
  EXPECT_FALSE(f.scene.step(lit(500, 500)));
  expectSamePool(f.scene.bench().electrons(), twin.scene.bench().electrons(), -1);

  f.scene.setPaused(true);
  EXPECT_TRUE(f.scene.paused());
  const model::ElectronPool held = f.scene.bench().electrons();
  const double counter = f.scene.bench().emissionCounter();
  for (int t = 0; t < 50; ++t) {
    const model::BenchSettings settings{500 - t, 500 + t, (t * 37) % 1041, true};
    std::vector<CanvasCall> calls;
    calls = f.callsOf([&] {
      const model::BenchStep step = f.scene.tick(settings);
      EXPECT_TRUE(step.readings == f.scene.bench().readingsFor(settings)) << t;
      EXPECT_EQ(step.moves.count, 0) << t;
    });
    for (const CanvasCall& call : calls)
      ASSERT_NE(call.kind, CanvasCall::Ellipse) << t;
    expectSamePool(f.scene.bench().electrons(), held, t);
    EXPECT_EQ(f.scene.bench().emissionCounter(), counter) << t;
  }
  // The light switched off while paused erases the rays at once.
  EXPECT_EQ(f.callsOf([&] { f.scene.tick({500, 500, 520, false}); }).size(), 3 * kCallsPerRay);

  for (int t = 0; t < 40; ++t) {
    const model::BenchSettings settings{500, 500, 520 + t % 3, true};
    ASSERT_TRUE(f.scene.step(settings));
    twin.scene.tick(settings);
    expectSamePool(f.scene.bench().electrons(), twin.scene.bench().electrons(), t);
    EXPECT_EQ(f.scene.bench().emissionCounter(), twin.scene.bench().emissionCounter()) << t;
  }
  f.scene.setPaused(false);
  for (int t = 0; t < 40; ++t) {
    const model::BenchSettings settings{300, 500, 520, true};
    f.scene.tick(settings);
    twin.scene.tick(settings);
  }
  expectSamePool(f.scene.bench().electrons(), twin.scene.bench().electrons(), 0);
  EXPECT_GT(inFlight(), 5);
}

}  // namespace
