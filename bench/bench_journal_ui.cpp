// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the journal on the bench: one record through the session
// with its file (fsync included) against a bare write-and-fsync of one line,
// rebuilding the journal window's tables at 10 000 points, and the tick with
// the journal window open against the tick without it.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>
#include <string>

#include "journal/journal.h"
#include "journal_file/journal_file.h"
#include "journal_store/journal_session.h"
#include "journal_ui/journal_window.h"
#include "model/bench.h"
#include "model/bench_readings.h"
#include "model/electron_pool.h"
#include "picture/picture_geometry.h"
#include "shell/bench_journal.h"
#include "shell/bench_window.h"
#include "texts/lexicon.h"
#include "toolkit/picture_control.h"
#include "toolkit/spin_edit.h"

namespace {
// The bench's own language, whose texts the journal files keep.
const texts::Lexicon kRussian;
}  // namespace

namespace {

constexpr int kPoints = 10000;
constexpr const char* kTime = "2026-12-22T10:15:03+03:00";

model::BenchSettings settingsOf(int i) {
  return model::BenchSettings{50 + 50 * (i / 10 % 10), 500 + 50 * (i / 100 % 20),
                              250 + 79 * (i % 10), true};
}

void BM_RecordWithItsFile(benchmark::State& state) {
  QTemporaryDir dir;
  journal_store::JournalSession session(kRussian, 1, dir.path());
  const model::BenchSettings s = settingsOf(7);
  const model::BenchReadings r = model::readingsFor(s, 2.0);
  for (auto _ : state) {
    benchmark::DoNotOptimize(session.record(s, r));
  }
}
BENCHMARK(BM_RecordWithItsFile)->Unit(benchmark::kMicrosecond)->Iterations(300);

// The floor: the same line appended to an open file and fsynced.
void BM_WriteAndFsyncOneLine(benchmark::State& state) {
  QTemporaryDir dir;
  journal::Journal j;
  j.record(kTime, settingsOf(7), model::readingsFor(settingsOf(7), 2.0));
  const std::string line = journal::journalEventLine(j.events().back());
  const int fd = ::open(QFile::encodeName(dir.filePath("floor")).constData(),
                        O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  for (auto _ : state) {
    benchmark::DoNotOptimize(::write(fd, line.data(), line.size()));
    benchmark::DoNotOptimize(::fsync(fd));
  }
  ::close(fd);
}
BENCHMARK(BM_WriteAndFsyncOneLine)->Unit(benchmark::kMicrosecond)->Iterations(300);

// Writes a journal file of kPoints records in 5 series into `dir`; returns
// its path.
QString writeLongJournal(const QTemporaryDir& dir) {
  journal::Journal j;
  for (int i = 0; i < kPoints; ++i) {
    if (i > 0 && i % 2000 == 0)
      j.startSeries();
    j.record(kTime, settingsOf(i), model::readingsFor(settingsOf(i), 1.89 + 0.5 * (i / 2000)));
  }
  const std::string text = journal::journalText({"1.0.0", 1}, j);
  QFile file(dir.filePath("long.journal"));
  if (file.open(QIODevice::WriteOnly))
    file.write(text.data(), static_cast<qint64>(text.size()));
  return file.fileName();
}

// What the window does after every change of the journal: the analysis,
// the models of all four tabs and the choice lists.
void BM_RebuildWindowTables(benchmark::State& state) {
  QTemporaryDir dir;
  auto session = std::make_unique<journal_store::JournalSession>(kRussian, 1, dir.path());
  session->open(writeLongJournal(dir));
  journal_ui::JournalWindow window(kRussian, *session);
  window.resize(900, 560);
  window.show();
  QCoreApplication::processEvents();
  for (auto _ : state) {
    window.refresh();
  }
  state.counters["points"] = static_cast<double>(session->journal().points().size());
}
BENCHMARK(BM_RebuildWindowTables)->Unit(benchmark::kMicrosecond);

// Electrons in flight that stay where they are, so that every tick erases
// and redraws each of them (as in bench_tick).
void fillPool(model::Bench& bench, int count) {
  model::ElectronPool pool;
  model::freeAllSlots(pool);
  for (int i = 0; i < count; ++i) {
    const int slot = model::kElectronSlots - i;
    pool.x[slot] = 0.0;
    pool.row[slot] = picture::kFirstDiscRow + i % picture::kDiscRows;
    pool.flightTime[slot] = 0.0;
    pool.kineticEnergy[slot] = 0.0;
  }
  bench.setElectrons(pool);
}

// The tick and one pass of the event loop after it, with the journal's
// window closed (Arg 0) or open over 10 000 points (Arg 1), and 10
// electrons in flight.
void BM_TickBesideTheJournal(benchmark::State& state) {
  QTemporaryDir dir;
  shell::BenchWindow window(kRussian, std::uint64_t{5});
  window.tickTimer->stop();
  auto* bench = new shell::BenchJournal(window, dir.path());
  window.show();
  if (state.range(0) == 1) {
    bench->session().open(writeLongJournal(dir));
    bench->showJournal();
  }
  window.sliderPositionField->setValue(520);
  fillPool(window.bench(), 10);
  QCoreApplication::processEvents();
  for (auto _ : state) {
    window.tick();
    QCoreApplication::processEvents();
  }
  state.SetLabel(state.range(0) == 1 ? "journal window open" : "journal window closed");
}
BENCHMARK(BM_TickBesideTheJournal)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
