// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the page's command canvas: the calls it leaves out change no
// pixel. The scene draws through it and, call for call, straight onto a
// bitmap; the commands replayed onto a second bitmap give the same pixels
// after every tick, while electrons fly, the rays change and the picture is
// drawn anew, and a pool at rest gives no command at all.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "command_canvas.h"
#include "model/electron_pool.h"
#include "picture/picture_geometry.h"
#include "scene/bench_scene.h"

namespace {

using picture::Rgb;

// The picture's pixels as the page paints them: an ellipse fills each pixel
// whose centre lies inside it, a line each pixel whose centre lies within
// the square-capped stroke of the pen.
class Bitmap {
 public:
  Bitmap() : pixels_(static_cast<std::size_t>(kWidth * kHeight), packed(picture::kBackground)) {}

  void ellipse(int left, int top, int right, int bottom, Rgb color) {
    const double a = (right - left) / 2.0;
    const double b = (bottom - top) / 2.0;
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        const double dx = (x + 0.5 - left - a) / a;
        const double dy = (y + 0.5 - top - b) / b;
        if (dx * dx + dy * dy <= 1.0)
          set(x, y, color);
      }
    }
  }

  void line(int x0, int y0, int x1, int y1, int width, Rgb color) {
    const double length = std::hypot(x1 - x0, y1 - y0);
    const double ux = length > 0 ? (x1 - x0) / length : 1.0;
    const double uy = length > 0 ? (y1 - y0) / length : 0.0;
    const double half = width / 2.0;
    for (int y = std::min(y0, y1) - width; y <= std::max(y0, y1) + width; ++y) {
      for (int x = std::min(x0, x1) - width; x <= std::max(x0, x1) + width; ++x) {
        const double px = x - x0;
        const double py = y - y0;
        const double along = px * ux + py * uy;
        const double across = -px * uy + py * ux;
        if (along >= -half && along <= length + half && std::abs(across) <= half)
          set(x, y, color);
      }
    }
  }

  friend bool operator==(const Bitmap&, const Bitmap&) = default;

  static std::int32_t packed(Rgb c) { return (c.r << 16) | (c.g << 8) | c.b; }

 private:
  static constexpr int kWidth = picture::kPictureWidth;
  static constexpr int kHeight = picture::kPictureHeight;
  void set(int x, int y, Rgb c) {
    if (x >= 0 && y >= 0 && x < kWidth && y < kHeight)
      pixels_[static_cast<std::size_t>(y * kWidth + x)] = packed(c);
  }
  std::vector<std::int32_t> pixels_;
};

// Every call passed on to the command canvas and painted on a bitmap.
class BothCanvases final : public picture::Canvas {
 public:
  void setPenColor(Rgb c) override { commands.setPenColor(c); }
  void setPenWidth(int w) override { commands.setPenWidth(w); }
  void setBrushColor(Rgb c) override { commands.setBrushColor(c); }
  Rgb penColor() const override { return commands.penColor(); }
  int penWidth() const override { return commands.penWidth(); }
  Rgb brushColor() const override { return commands.brushColor(); }
  void moveTo(int x, int y) override {
    commands.moveTo(x, y);
    x_ = x;
    y_ = y;
  }
  void lineTo(int x, int y) override {
    commands.lineTo(x, y);
    direct.line(x_, y_, x, y, penWidth(), penColor());
    x_ = x;
    y_ = y;
  }
  void ellipse(int left, int top, int right, int bottom) override {
    commands.ellipse(left, top, right, bottom);
    direct.ellipse(left, top, right, bottom, brushColor());
  }

  web::CommandCanvas commands;
  Bitmap direct;

 private:
  int x_ = 0;
  int y_ = 0;
};

// The page's replay of the commands, with its pen and brush kept between
// replays.
class Replay {
 public:
  // Paints the commands onto `bitmap` and clears them; returns how many
  // integers they held.
  std::size_t run(web::CommandCanvas& canvas, Bitmap& bitmap) {
    using web::CanvasOp;
    const std::vector<std::int32_t>& c = canvas.commands();
    for (std::size_t i = 0; i < c.size();) {
      switch (static_cast<CanvasOp>(c[i])) {
        case CanvasOp::PenColor:
          pen_ = rgb(c[i + 1]);
          i += 2;
          break;
        case CanvasOp::PenWidth:
          width_ = c[i + 1];
          i += 2;
          break;
        case CanvasOp::BrushColor:
          brush_ = rgb(c[i + 1]);
          i += 2;
          break;
        case CanvasOp::MoveTo:
          x_ = c[i + 1];
          y_ = c[i + 2];
          i += 3;
          break;
        case CanvasOp::LineTo:
          bitmap.line(x_, y_, c[i + 1], c[i + 2], width_, pen_);
          x_ = c[i + 1];
          y_ = c[i + 2];
          i += 3;
          break;
        case CanvasOp::Ellipse:
          bitmap.ellipse(c[i + 1], c[i + 2], c[i + 3], c[i + 4], brush_);
          i += 5;
          break;
        default:
          ADD_FAILURE() << "unknown command " << c[i];
          i = c.size();
      }
    }
    const std::size_t size = c.size();
    canvas.clear();
    return size;
  }

 private:
  static Rgb rgb(std::int32_t v) {
    return Rgb{static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
               static_cast<std::uint8_t>(v)};
  }
  Rgb pen_{0, 0, 0};
  Rgb brush_{255, 255, 255};
  int width_ = 1;
  int x_ = 0;
  int y_ = 0;
};

// A full pool resting on the cathode.
model::ElectronPool restingPool() {
  model::ElectronPool pool;
  model::freeAllSlots(pool);
  for (int i = 0; i < model::kElectronSlots; ++i) {
    const int slot = model::kElectronSlots - i;
    pool.x[static_cast<std::size_t>(slot)] = 0.0;
    pool.row[static_cast<std::size_t>(slot)] = picture::kFirstDiscRow + i % picture::kDiscRows;
  }
  return pool;
}

TEST(CommandCanvas, LeavesOutOnlyCallsThatChangeNoPixel) {
  BothCanvases canvases;
  scene::BenchScene scene(20261222, [&canvases]() -> picture::Canvas& { return canvases; });
  scene.bench().setWorkFunction(2.0);
  Bitmap replayed;
  Replay replay;
  std::size_t written = 0;
  std::size_t ticks = 0;
  const auto tick = [&](const model::BenchSettings& settings) {
    scene.tick(settings);
    written += replay.run(canvases.commands, replayed);
    ++ticks;
    ASSERT_TRUE(replayed == canvases.direct) << "after tick " << ticks;
  };
  // Electrons fly and pile up at a retarding voltage, the rays change.
  for (int t = 0; t < 600; ++t) {
    const int intensity = t < 200 ? 500 : t < 400 ? 150 : 350;
    const int slider = t < 300 ? 700 : 430;
    tick({intensity, t < 500 ? 1500 : 900, slider, t < 450 || t > 470});
    if (HasFatalFailure())
      return;
  }
  // The page draws its canvas anew: the picture alone.
  scene.pictureRedrawn();
  canvases.commands.pictureRedrawn();
  canvases.commands.clear();
  canvases.direct = Bitmap();
  replayed = Bitmap();
  for (int t = 0; t < 50; ++t) {
    tick({500, 1500, 700, true});
    if (HasFatalFailure())
      return;
  }
  EXPECT_GT(written, 0U);

  // A full pool at rest on the cathode: drawn once, then nothing.
  scene.bench().setElectrons(restingPool());
  scene.bench().setWorkFunction(4.14);
  const model::BenchSettings rest{500, 1000, 520, true};
  tick(rest);
  tick(rest);
  for (int t = 0; t < 20; ++t) {
    scene.tick(rest);
    EXPECT_TRUE(canvases.commands.commands().empty()) << "tick " << t << " at rest";
    canvases.commands.clear();
  }
}

}  // namespace
