// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the journal's plots at 10 000 points: the plots' numbers
// with their fits from the journal, each chart rebuilt from them, and the
// whole redraw after one change of the journal, painted once.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QtCharts/QChart>
#include <cstdint>
#include <memory>

#include "journal/curve_analysis.h"
#include "journal/journal.h"
#include "model/bench_readings.h"
#include "plot_data/plot_data.h"
#include "plots/chart_axes.h"
#include "plots/chart_style.h"
#include "plots/curve_chart.h"
#include "plots/plot_export.h"
#include "plots/saturation_chart.h"
#include "plots/stopping_chart.h"
#include "texts/journal_tables.h"
#include "texts/lexicon.h"

namespace {
// The bench's own language, whose texts the journal files keep.
const texts::Lexicon kRussian;
}  // namespace

namespace {

constexpr int kPoints = 10000;
constexpr const char* kTime = "2026-12-22T10:15:03+03:00";
constexpr double kWorkFunction = 2.0;

void record(journal::Journal& j, std::int32_t intensity, std::int32_t frequency,
            std::int32_t position) {
  const model::BenchSettings s{intensity, frequency, position, true};
  j.record(kTime, s, model::readingsFor(s, kWorkFunction));
}

// The most a plot can hold: one series at 100 mW/m^2 over every frequency
// the bench has (1 701 stopping voltages), six slider positions each, then
// every intensity at 1000 THz, until there are kPoints points.
journal::Journal widestJournal() {
  journal::Journal j;
  for (std::int32_t f = 300; f <= 2000 && static_cast<int>(j.points().size()) < kPoints - 451;
       ++f) {
    for (const std::int32_t position : {0, 100, 300, 520, 800, 1040})
      record(j, 100, f, position);
  }
  for (std::int32_t intensity = 50; static_cast<int>(j.points().size()) < kPoints; ++intensity)
    record(j, 50 + (intensity - 50) % 451, 1000, 1040);
  return j;
}

// One current-voltage group of kPoints points, every slider position again
// and again.
journal::Journal longCurveJournal() {
  journal::Journal j;
  for (int i = 0; i < kPoints; ++i)
    record(j, 100, 1000, (i * 7) % 1041);
  return j;
}

struct Plots {
  plots::CurvePlotData curve;
  plots::SaturationPlotData saturation;
  plots::StoppingPlotData stopping;
};

Plots plotsOf(const journal::Journal& j) {
  const journal::Analysis a = journal::analyse(j.points());
  return {plots::curvePlotOf(kRussian, a.groups[*a.latest]),
          plots::saturationPlotOf(a, {1, 1000, "Серия 1, 1000 ТГц"}),
          plots::stoppingPlotOf(a, {1, 100, "Серия 1, 100 мВт/м²"})};
}

std::unique_ptr<QChart> newChart() {
  auto chart = std::make_unique<QChart>();
  plots::prepareChart(kRussian, *chart);
  chart->resize(720, 430);
  return chart;
}

void BM_PlotNumbersWithFits(benchmark::State& state) {
  const journal::Journal j = widestJournal();
  for (auto _ : state)
    benchmark::DoNotOptimize(plotsOf(j));
}
BENCHMARK(BM_PlotNumbersWithFits)->Unit(benchmark::kMillisecond);

void BM_StoppingChart(benchmark::State& state) {
  const Plots plots = plotsOf(widestJournal());
  const auto chart = newChart();
  for (auto _ : state) {
    plots::fillStoppingChart(kRussian, *chart, &plots.stopping, QPalette());
  }
  state.counters["intervals"] = static_cast<double>(plots.stopping.points.size());
}
BENCHMARK(BM_StoppingChart)->Unit(benchmark::kMillisecond);

void BM_CurveChart(benchmark::State& state) {
  const Plots plots = plotsOf(longCurveJournal());
  const auto chart = newChart();
  for (auto _ : state) {
    plots::fillCurveChart(kRussian, *chart, &plots.curve, QPalette());
  }
  state.counters["points"] = static_cast<double>(plots.curve.points.size());
}
BENCHMARK(BM_CurveChart)->Unit(benchmark::kMillisecond);

// After one change of a journal of kPoints points: the numbers, the three
// charts rebuilt and each painted once at 720 x 430.
void BM_RedrawAfterAChange(benchmark::State& state) {
  const journal::Journal j = widestJournal();
  const auto curve = newChart();
  const auto saturation = newChart();
  const auto stopping = newChart();
  QImage image(720, 430, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    const Plots plots = plotsOf(j);
    plots::fillCurveChart(kRussian, *curve, &plots.curve, QPalette());
    plots::fillSaturationChart(kRussian, *saturation, &plots.saturation, QPalette());
    plots::fillStoppingChart(kRussian, *stopping, &plots.stopping, QPalette());
    for (QChart* chart : {curve.get(), saturation.get(), stopping.get()}) {
      QPainter painter(&image);
      plots::renderChart(*chart, painter, QRectF(0, 0, 720, 430));
    }
  }
}
BENCHMARK(BM_RedrawAfterAChange)->Unit(benchmark::kMillisecond);

}  // namespace
