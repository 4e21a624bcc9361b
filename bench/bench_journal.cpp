// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the measurement journal at 10 000 points: one record (alone
// and with its file line), rebuilding every table, the cells of the table of
// every point, and the journal file and CSV table written and read.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "journal/curve_analysis.h"
#include "journal/journal.h"
#include "journal_file/journal_file.h"
#include "journal_file/points_csv.h"
#include "model/bench_readings.h"
#include "texts/journal_tables.h"
#include "texts/lexicon.h"

namespace {
// The bench's own language, whose texts the journal files keep.
const texts::Lexicon kRussian;
}  // namespace

namespace {

constexpr int kPoints = 10000;
constexpr const char* kTime = "2026-12-22T10:15:03+03:00";

// The settings of point i of a long session: 5 series (one work function
// each), 10 intensities, 20 frequencies and 10 slider positions.
model::BenchSettings settingsOf(int i) {
  return model::BenchSettings{50 + 50 * (i / 10 % 10), 500 + 50 * (i / 100 % 20),
                              250 + 79 * (i % 10), true};
}

double workFunctionOf(int i) {
  return 1.89 + 0.5 * (i / 2000);
}

// A journal of kPoints records, with a new series every 2000.
journal::Journal sessionJournal() {
  journal::Journal j;
  for (int i = 0; i < kPoints; ++i) {
    if (i > 0 && i % 2000 == 0) {
      j.startSeries();
    }
    j.record(kTime, settingsOf(i), model::readingsFor(settingsOf(i), workFunctionOf(i)));
  }
  return j;
}

void BM_Record(benchmark::State& state) {
  journal::Journal j = sessionJournal();
  const model::BenchSettings s = settingsOf(7);
  const model::BenchReadings r = model::readingsFor(s, 2.0);
  for (auto _ : state) {
    benchmark::DoNotOptimize(j.record(kTime, s, r));
  }
}
BENCHMARK(BM_Record)->Iterations(kPoints);

void BM_RecordWithItsLine(benchmark::State& state) {
  journal::Journal j = sessionJournal();
  const model::BenchSettings s = settingsOf(7);
  const model::BenchReadings r = model::readingsFor(s, 2.0);
  for (auto _ : state) {
    j.record(kTime, s, r);
    benchmark::DoNotOptimize(journal::journalEventLine(j.events().back()));
  }
}
BENCHMARK(BM_RecordWithItsLine)->Iterations(kPoints);

// What the window does after every change: the analysis, the group list
// and table 1-А of the latest group, and tables 1-1 and 1-2 of its choices.
void BM_RebuildTables(benchmark::State& state) {
  const journal::Journal j = sessionJournal();
  for (auto _ : state) {
    const journal::Analysis a = journal::analyse(j.points());
    std::vector<std::string> groupTitles;
    for (const journal::CurveGroup& g : a.groups) {
      groupTitles.push_back(texts::groupTitle(kRussian, g.key));
    }
    const texts::TableChoices f = texts::frequencyChoices(kRussian, a);
    const texts::TableChoices i = texts::intensityChoices(kRussian, a);
    const texts::TableChoice& fc = f.items[f.latest];
    const texts::TableChoice& ic = i.items[i.latest];
    benchmark::DoNotOptimize(texts::curveTable(kRussian, j.points(), a.groups[*a.latest]));
    benchmark::DoNotOptimize(texts::intensityTable(kRussian, a, fc.series, fc.value));
    benchmark::DoNotOptimize(texts::frequencyTable(kRussian, a, ic.series, ic.value));
    benchmark::DoNotOptimize(groupTitles);
  }
}
BENCHMARK(BM_RebuildTables)->Unit(benchmark::kMicrosecond);

void BM_EveryPointCell(benchmark::State& state) {
  const journal::Journal j = sessionJournal();
  for (auto _ : state) {
    for (const journal::Point& p : j.points()) {
      for (int c = 0; c < texts::kPointColumnCount; ++c) {
        benchmark::DoNotOptimize(
            texts::pointCellText(kRussian, p, static_cast<texts::PointColumn>(c)));
      }
    }
  }
}
BENCHMARK(BM_EveryPointCell)->Unit(benchmark::kMicrosecond);

void BM_WriteJournal(benchmark::State& state) {
  const journal::Journal j = sessionJournal();
  for (auto _ : state) {
    benchmark::DoNotOptimize(journal::journalText({"1.0", 42}, j));
  }
}
BENCHMARK(BM_WriteJournal)->Unit(benchmark::kMicrosecond);

void BM_ReadJournal(benchmark::State& state) {
  const std::string text = journal::journalText({"1.0", 42}, sessionJournal());
  for (auto _ : state) {
    benchmark::DoNotOptimize(journal::readJournal(kRussian, text));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadJournal)->Unit(benchmark::kMicrosecond);

void BM_ExportCsv(benchmark::State& state) {
  const journal::Journal j = sessionJournal();
  for (auto _ : state) {
    benchmark::DoNotOptimize(journal::pointsCsv(j.points()));
  }
}
BENCHMARK(BM_ExportCsv)->Unit(benchmark::kMicrosecond);

void BM_ImportCsv(benchmark::State& state) {
  const std::string text = journal::pointsCsv(sessionJournal().points());
  for (auto _ : state) {
    benchmark::DoNotOptimize(journal::readPointsCsv(kRussian, text));
  }
}
BENCHMARK(BM_ImportCsv)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
