// SPDX-License-Identifier: GPL-3.0-or-later
// The run's measurement journal with its file: every change the student
// makes goes through here, is written to the file at once, and is announced
// to the windows.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "journal/journal.h"
#include "journal_file/journal_file.h"
#include "journal_file/points_csv.h"
#include "journal_store/journal_store.h"
#include "model/bench_readings.h"
#include "model/metals.h"
#include "texts/lexicon.h"

namespace journal_store {

// What opening a journal or importing a table gave: on failure an error that
// names the file, and nothing changed; on success the lines skipped.
struct LoadResult {
  bool ok = false;
  QString error;
  QStringList warnings;
};

// Owns the journal and its file. After every change the file is brought up
// to date before the call returns; when it cannot be written, the change
// stays in the journal, writeFailed() is emitted once, and the next write
// that succeeds catches up every line.
class JournalSession : public QObject {
  Q_OBJECT

 public:
  // A run with its generator's `seed`: its file goes into `folder`, named by
  // `start`, and is created at the first record. `lexicon` (which outlives
  // the session) says what went wrong with a file or a record.
  JournalSession(const texts::Lexicon& lexicon, std::uint64_t seed,
                 QString folder = JournalStore::defaultFolder(),
                 const QDateTime& start = QDateTime::currentDateTime(), QObject* parent = nullptr);

  const journal::Journal& journal() const { return journal_; }
  const journal::JournalHeader& header() const { return header_; }
  std::uint64_t seed() const { return seed_; }
  // The file the journal goes to (for a file not yet created, the path it
  // will get) and whether it holds every change.
  QString filePath() const { return store_.path(); }
  bool fileCreated() const { return store_.created(); }
  bool allWritten() const { return store_.holds(journal_); }
  // Why the latest write failed (Russian); empty while writing succeeds.
  QString writeError() const { return writeError_; }

  // Records the bench's settings and readings as a point of the current
  // series, stamped with the local time; returns its number.
  std::int64_t record(const model::BenchSettings& settings, const model::BenchReadings& readings);
  // The work function was changed: later records go into a new series.
  void startSeries();
  // Keeps the sealed work function of the current series (see
  // journal::Journal::seal); written with the next record when the file is
  // not created yet.
  void seal(std::string run, std::string sealed);
  // The cathode of the current series is the named metal `metal` (after the
  // series' start); the tables' titles name it.
  void nameCathode(model::Metal metal);
  // Leaves the stopping voltage of the group `key` out of the fit, or brings
  // it back; false when it is so already.
  bool leaveOutOfFit(const journal::GroupKey& key, bool outOfFit);
  bool remove(const std::vector<std::int64_t>& numbers);
  bool clear();
  bool undo();
  bool redo();
  // Writes one line of the report's signature; false when it says that
  // already.
  bool sign(journal::SignatureField field, const std::string& text);

  // Opens an earlier journal file and goes on with it: new records are
  // appended to that file.
  LoadResult open(const QString& path);
  // Reads a CSV table of points into a new journal, written to a new file
  // in the journals' folder and appended to from then on.
  LoadResult importCsv(const QString& path);
  // Writes every point as a CSV table in `style`; returns an error, or empty.
  QString exportCsv(const QString& path,
                    journal::CsvStyle style = journal::CsvStyle::Russian) const;

 signals:
  // The journal changed (a record, delete, clear, undo, redo, signature,
  // a named cathode, a stopping voltage left out of the fit or brought
  // back, open, import).
  void changed();
  // The point numbered `number` was recorded (after changed()).
  void recorded(qint64 number);
  // Writing the file failed: emitted once, at the first failure after a
  // success; `reason` is Russian.
  void writeFailed(const QString& reason, const QString& path);
  // Writing succeeded again after a failure and caught up every line.
  void writeRestored(const QString& path);
  // The journal now goes to another file (after open or import).
  void fileChanged(const QString& path);

 private:
  void save();
  void changedAndSaved();
  void takeOver(journal::Journal journal, journal::JournalHeader header, JournalStore store);

  const texts::Lexicon& lexicon_;
  std::uint64_t seed_;
  QString folder_;
  journal::JournalHeader header_;
  journal::Journal journal_;
  JournalStore store_;
  QString writeError_;
};

}  // namespace journal_store
