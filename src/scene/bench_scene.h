// SPDX-License-Identifier: GPL-3.0-or-later
// The bench with what it draws into the apparatus picture: the one object
// that the main window, the page and the soak drive, so that a frame is
// composed in one place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "model/bench.h"
#include "model/bench_readings.h"
#include "model/electron_pool.h"
#include "picture/canvas.h"

namespace scene {

// Owns a model::Bench and draws through the picture's canvas: the rays as
// the light's settings call for, and each tick's electron moves. Reading the
// settings (the meters' readings) is kept apart from advancing the
// animation, so that the readings can follow the controls without the
// electrons moving.
class BenchScene {
 public:
  // Gives the canvas to draw on. It is asked for only when something is
  // drawn, so that a picture made at its first drawing call stays unmade
  // until then.
  using CanvasSource = std::function<picture::Canvas&()>;

  BenchScene(std::uint64_t seed, CanvasSource canvas);

  model::Bench& bench() { return bench_; }
  const model::Bench& bench() const { return bench_; }

  // Draws the rays that `settings` call for when they differ from those on
  // the picture: with the light on, all three erased in the background
  // colour and those of the intensity drawn in the frequency's colour; with
  // the light going off, all three erased. The light switched off, or on
  // again with the same rays, draws nothing.
  void showLight(const model::BenchSettings& settings);
  // The readings of `settings`, which become the bench's last readings; the
  // electrons do not move.
  const model::BenchReadings& read(const model::BenchSettings& settings);
  // One frame of the animation at the settings last read: one emission and
  // one flight step, each move erased and drawn in its order.
  const model::ElectronMoves& advance();
  // One timer tick: the rays, the readings, then one frame; while paused,
  // the rays and the readings only, so that the meters, the journal and the
  // speech follow the controls while the electrons stand.
  model::BenchStep tick(const model::BenchSettings& settings);

  // Pauses or resumes the animation. Nothing else changes: the electrons
  // stay in flight where they are and the emission counter keeps its count.
  void setPaused(bool paused) { paused_ = paused; }
  bool paused() const { return paused_; }
  // One tick of the animation while paused, as a running tick makes it (the
  // rays, the readings, one frame), and its moves; null, and nothing done,
  // while running, where the timer's ticks step already.
  const model::ElectronMoves* step(const model::BenchSettings& settings);

  // The canvas was drawn anew from the bare picture (no rays, no
  // electrons), as the page's is after a resize: the rays the light calls
  // for are drawn at the next showLight or tick. Electrons in flight show
  // again at their next move.
  void pictureRedrawn();

 private:
  // The rays on the picture: none with the light off, else the number the
  // intensity calls for (0 to 3) in one colour.
  struct RaysShown {
    bool lit = false;
    std::size_t count = 0;
    picture::Rgb color{};

    friend bool operator==(const RaysShown&, const RaysShown&) = default;
  };

  // The full tick, paused or not.
  model::BenchStep frame(const model::BenchSettings& settings);

  model::Bench bench_;
  CanvasSource canvas_;
  RaysShown rays_{};
  bool paused_ = false;
  // The moves of a paused tick: none.
  model::ElectronMoves standing_{};
};

}  // namespace scene
