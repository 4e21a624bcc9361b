// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the fits: Planck's fit of stopping voltages and the line
// through the origin of saturation currents, at 100 and 10 000 points, and
// the three result lines of one fit.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "fit/planck_fit.h"
#include "fit/saturation_fit.h"
#include "texts/fit_texts.h"
#include "texts/lexicon.h"

namespace {
// The bench's own language, whose texts the journal files keep.
const texts::Lexicon kRussian;
}  // namespace

namespace {

// Stopping voltages of U0 = 0.00414 nu - 2 at frequencies from 500 to
// 2000 THz, each pinned to the voltmeter's hundredth below and above it.
std::vector<fit::StoppingPoint> stoppingPoints(int count) {
  std::vector<fit::StoppingPoint> points;
  points.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const double nu = 500.0 + (i * 7) % 1501;
    const double lower = std::floor((0.00414 * nu - 2.0) * 100.0) / 100.0;
    points.push_back({nu, lower, lower + 0.01});
  }
  return points;
}

// Saturation currents of 0.03141592 uA per mW/m^2 at intensities from 50 to
// 500 mW/m^2, truncated to the microammeter's thousandths.
std::vector<fit::SaturationPoint> saturationPoints(int count) {
  std::vector<fit::SaturationPoint> points;
  points.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const double intensity = 50.0 + i % 451;
    points.push_back({intensity, std::trunc(intensity * 0.03141592 * 1000.0) / 1000.0});
  }
  return points;
}

void BM_FitPlanck(benchmark::State& state) {
  const auto points = stoppingPoints(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(fit::fitPlanck(points));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FitPlanck)->Arg(100)->Arg(10000);

void BM_FitSaturation(benchmark::State& state) {
  const auto points = saturationPoints(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(fit::fitSaturation(points));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FitSaturation)->Arg(100)->Arg(10000);

void BM_ResultLines(benchmark::State& state) {
  const auto fit = fit::fitPlanck(stoppingPoints(10000)).fit.value();
  for (auto _ : state) {
    benchmark::DoNotOptimize(texts::planckText(kRussian, fit));
    benchmark::DoNotOptimize(texts::workFunctionText(kRussian, fit));
    benchmark::DoNotOptimize(texts::thresholdText(kRussian, fit));
  }
}
BENCHMARK(BM_ResultLines);

}  // namespace

BENCHMARK_MAIN();
