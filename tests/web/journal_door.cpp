// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's journal file as the page's test meets it: a journal written
// by the desktop's session (records, a delete, an undo and a redo, a new
// series, a signature), and a file opened and gone on with as the journal
// window opens one, through the same session and store the program uses.
//   journal_door write <folder> <seed>     writes a journal; prints its path
//   journal_door continue <file> <seed>    opens <file> as a run with <seed>
//                                          (which appends its continuation);
//                                          prints its number of points
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "journal_store/journal_session.h"
#include "model/bench.h"
#include "texts/lexicon.h"

namespace {

const texts::Lexicon kRussian;

std::uint64_t seedOf(const char* text) {
  return std::strtoull(text, nullptr, 10);
}

int write(const QString& folder, std::uint64_t seed) {
  model::Bench bench(seed);
  bench.setWorkFunction(2.0);
  journal_store::JournalSession session(kRussian, seed, folder);
  const auto record = [&](int intensity, int frequency, int slider) {
    const model::BenchSettings settings{intensity, frequency, slider, true};
    session.record(settings, bench.readingsFor(settings));
  };
  record(50, 600, 400);
  record(50, 600, 500);
  record(150, 800, 1040);
  session.remove({2});
  session.undo();
  session.redo();
  session.startSeries();
  bench.setWorkFunction(2.3);
  record(300, 1000, 200);
  session.sign(journal::SignatureField::Student, "Иванова А. Б.");
  std::printf("%s\n", session.filePath().toUtf8().constData());
  return session.allWritten() ? 0 : 1;
}

int carryOn(const QString& path, std::uint64_t seed) {
  journal_store::JournalSession session(kRussian, seed, QStringLiteral("/nonexistent"));
  const journal_store::LoadResult opened = session.open(path);
  if (!opened.ok) {
    std::fprintf(stderr, "%s\n", opened.error.toUtf8().constData());
    return 1;
  }
  std::printf("%zu\n", session.journal().points().size());
  return session.allWritten() && opened.warnings.isEmpty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc == 4 ? argv[1] : "";
  if (command == "write")
    return write(QString::fromUtf8(argv[2]), seedOf(argv[3]));
  if (command == "continue")
    return carryOn(QString::fromUtf8(argv[2]), seedOf(argv[3]));
  std::fprintf(stderr, "usage: journal_door write <folder> <seed> | continue <file> <seed>\n");
  return 2;
}
