// SPDX-License-Identifier: GPL-3.0-or-later
// The frame of a tick: the rays when the light's settings changed them, the
// readings, then the electrons' emission and flight, drawn as they move;
// while paused, the rays and the readings alone.
#include "scene/bench_scene.h"

#include <utility>

#include "light/ray_color.h"
#include "light/ray_drawing.h"
#include "picture/picture_geometry.h"
#include "scene/electron_drawing.h"

namespace scene {

BenchScene::BenchScene(std::uint64_t seed, CanvasSource canvas)
    : bench_(seed), canvas_(std::move(canvas)) {}

void BenchScene::showLight(const model::BenchSettings& settings) {
  RaysShown wanted;
  if (settings.lightOn) {
    wanted = {true, light::raysForIntensity(settings.intensity).size(),
              light::rayColor(settings.frequency)};
  }
  if (wanted == rays_)
    return;
  rays_ = wanted;
  if (settings.lightOn) {
    light::redrawRays(canvas_(), picture::kRayOrigins, picture::kBackground, settings.intensity,
                      wanted.color);
  } else {
    light::eraseRays(canvas_(), picture::kRayOrigins, picture::kBackground);
  }
}

const model::BenchReadings& BenchScene::read(const model::BenchSettings& settings) {
  return bench_.read(settings);
}

const model::ElectronMoves& BenchScene::advance() {
  const model::ElectronMoves& moves = bench_.advance();
  if (moves.count > 0)
    drawElectronMoves(canvas_(), moves);
  return moves;
}

model::BenchStep BenchScene::tick(const model::BenchSettings& settings) {
  if (paused_) {
    showLight(settings);
    return {read(settings), standing_};
  }
  return frame(settings);
}

const model::ElectronMoves* BenchScene::step(const model::BenchSettings& settings) {
  if (!paused_)
    return nullptr;
  return &frame(settings).moves;
}

model::BenchStep BenchScene::frame(const model::BenchSettings& settings) {
  showLight(settings);
  read(settings);
  return {bench_.readings(), advance()};
}

void BenchScene::pictureRedrawn() {
  rays_ = {};
}

}  // namespace scene
