// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the report: the PDF of a journal of the whole exercise done
// again series after series, at 100, 400 and 2000 points, with the groups the
// report prints by default and with every group, and of one curve of 2000
// points.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "exercise_journal.h"
#include "journal/journal.h"
#include "lexicons.h"
#include "report/report_printer.h"
#include "report_content/report_content.h"

namespace {

using test_support::kRussian;

report::ReportContent contentOf(const journal::Journal& j, const report::ReportOptions& options) {
  return report::reportOf(kRussian, {"1.1.0", 1}, j, options, "1.1.0", "22 декабря 2026 г.");
}

void writePdf(benchmark::State& state, const journal::Journal& j,
              const report::ReportOptions& options = {}) {
  QTemporaryDir dir;
  const QString path = dir.filePath("report.pdf");
  for (auto _ : state) {
    QString error;
    if (!report::saveReportPdf(kRussian, contentOf(j, options), path, error))
      state.SkipWithError(error.toStdString().c_str());
  }
  state.counters["points"] = static_cast<double>(j.points().size());
  state.counters["sections"] = static_cast<double>(contentOf(j, options).sections.size());
}

// The exercise's journal of state.range(0) points, its report with the
// current-voltage curves' tables 1-А (state.range(1) 0) or every group's (1).
void BM_ReportOfTheExercise(benchmark::State& state) {
  report::ReportOptions options;
  if (state.range(1) == 1)
    options.groups = report::ReportOptions::Groups::All;
  writePdf(state, exercise::exerciseJournal(static_cast<int>(state.range(0))), options);
  state.SetLabel(state.range(1) == 1 ? "every group" : "the curves");
}
BENCHMARK(BM_ReportOfTheExercise)
    ->ArgsProduct({{100, 400, 2000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// One current-voltage group of state.range(0) points, every slider
// position again and again: one table over many pages.
void BM_ReportOfOneCurve(benchmark::State& state) {
  journal::Journal j;
  exercise::Recorder r(j, static_cast<int>(state.range(0)), 2.0);
  for (std::int32_t i = 0; r.at(100, 1000, (i * 7) % 1041); ++i) {
  }
  writePdf(state, j);
}
BENCHMARK(BM_ReportOfOneCurve)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
