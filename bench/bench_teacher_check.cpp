// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the teacher's check of a class: 300 journals, each of two
// series of 40 points with their sealed records, checked in one call (each
// record opened, every point recomputed from its settings and the sealed
// value, each series fitted, the copies sought by run and by point), beside
// reading the same journals alone and checking them with their table of
// texts made in the form for a terminal.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "class_journals.h"
#include "journal_file/journal_file.h"
#include "teacher/run_id.h"
#include "teacher/teacher_check.h"
#include "teacher/teacher_keys.h"
#include "teacher_texts/check_text.h"
#include "texts/lexicon.h"

namespace {
// The bench's own language, whose texts the journal files keep.
const texts::Lexicon kRussian;
}  // namespace

namespace {

constexpr int kJournals = 300;

struct Class {
  teacher::KeyPair pair = teacher::makeKeyPair();
  std::vector<std::string> texts;
  std::vector<std::string> names;
  Class() {
    const std::vector<double> table{1.89, 2.15, 2.27, 2.29, 2.39, 3.74, 3.92, 4.25, 4.27};
    for (int i = 0; i < kJournals; ++i) {
      const double first = table[static_cast<std::size_t>(i) % table.size()];
      texts.push_back(class_journals::journalText({first, 2.0 + 0.001 * i}, &pair.publicKey,
                                                  teacher::newRunId(),
                                                  static_cast<std::uint64_t>(i)));
      names.push_back("student-" + std::to_string(i) + ".journal");
    }
  }
};

const Class& theClass() {
  static const Class c;
  return c;
}

std::vector<journal::JournalRead> readAll(const Class& c) {
  std::vector<journal::JournalRead> reads;
  reads.reserve(c.texts.size());
  for (const std::string& text : c.texts)
    reads.push_back(journal::readJournal(kRussian, text));
  return reads;
}

void BM_ReadClass(benchmark::State& state) {
  const Class& c = theClass();
  for (auto _ : state)
    benchmark::DoNotOptimize(readAll(c));
}
BENCHMARK(BM_ReadClass)->Unit(benchmark::kMillisecond);

void BM_CheckClass(benchmark::State& state) {
  const Class& c = theClass();
  const std::vector<journal::JournalRead> reads = readAll(c);
  for (auto _ : state)
    benchmark::DoNotOptimize(teacher::checkJournals(reads, c.pair.secretKey, {}));
}
BENCHMARK(BM_CheckClass)->Unit(benchmark::kMillisecond);

void BM_ReadCheckAndTableClass(benchmark::State& state) {
  const Class& c = theClass();
  const std::vector<std::string> errors(c.texts.size());
  for (auto _ : state) {
    const std::vector<journal::JournalRead> reads = readAll(c);
    const std::vector<teacher::CheckRow> rows = teacher::checkJournals(reads, c.pair.secretKey, {});
    benchmark::DoNotOptimize(
        teacher::narrow(kRussian, teacher::checkTable(kRussian, rows, c.names, errors)));
  }
}
BENCHMARK(BM_ReadCheckAndTableClass)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
