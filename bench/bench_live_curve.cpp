// SPDX-License-Identifier: GPL-3.0-or-later
// The live curve's cost: one tick's feed on an empty curve and on one that
// holds every slider place (the same, as nothing passes over the places),
// a feed that starts the curve anew, and the plot the view draws of a full
// curve (the one pass over the places, made only when the view repaints).
#include <benchmark/benchmark.h>

#include "journal/journal.h"
#include "lexicons.h"
#include "live_curve/live_curve.h"
#include "live_curve/live_plot.h"
#include "model/bench.h"

namespace {

model::BenchSettings at(std::int32_t position) {
  return {100, 1000, position, true};
}

// `places` slider places fed, each with the bench's readings.
live::LiveCurve curveOf(std::int32_t places) {
  model::Bench bench(7);
  bench.setWorkFunction(2.0);
  live::LiveCurve curve;
  for (std::int32_t p = 0; p < places; ++p)
    curve.feed(at(p), bench.read(at(p)), 1);
  return curve;
}

void feed(benchmark::State& state) {
  live::LiveCurve curve = curveOf(static_cast<std::int32_t>(state.range(0)));
  model::Bench bench(7);
  bench.setWorkFunction(2.0);
  const model::BenchReadings a = bench.read(at(500));
  const model::BenchReadings b = bench.read(at(501));
  std::int64_t tick = 0;
  for (auto _ : state) {
    // The slider between two places: a new latest place every tick.
    const bool odd = (tick++ & 1) != 0;
    curve.feed(at(odd ? 501 : 500), odd ? b : a, 1);
    benchmark::DoNotOptimize(curve.revision());
  }
}
BENCHMARK(feed)->Arg(1)->Arg(live::LiveCurve::kPlaces);

void restart(benchmark::State& state) {
  live::LiveCurve curve = curveOf(live::LiveCurve::kPlaces);
  const model::BenchReadings r{};
  std::int64_t change = 1;
  for (auto _ : state) {
    curve.feed(at(10), r, ++change);
    benchmark::DoNotOptimize(curve.count());
  }
}
BENCHMARK(restart);

void plot(benchmark::State& state) {
  const live::LiveCurve curve = curveOf(live::LiveCurve::kPlaces);
  const journal::Journal journal;
  for (auto _ : state)
    benchmark::DoNotOptimize(live::livePlotOf(test_support::kRussian, curve, journal));
}
BENCHMARK(plot);

}  // namespace

BENCHMARK_MAIN();
