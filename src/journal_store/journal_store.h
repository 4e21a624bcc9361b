// SPDX-License-Identifier: GPL-3.0-or-later
// The journal's file on disk: where it lies, what of the journal it already
// holds, and bringing it up to date durably after every change.
#pragma once

#include <QDateTime>
#include <QString>
#include <cstddef>
#include <functional>
#include <string>

#include "journal/journal.h"
#include "journal_file/journal_file.h"

namespace journal_store {

// One journal file. A new run's file is created by the first save that has a
// record to write, never before; later saves append the events it lacks.
// Every save writes, flushes and fsyncs before it returns. A save that fails
// counts nothing as written, so the next one catches up from the same event;
// a line it left half-written is cut off first. A file that vanished (its
// folder removed while the program runs) is written again whole.
class JournalStore {
 public:
  // A new file in `folder`, named `baseName` + ".journal", or with "-2",
  // "-3", ... before the extension when that name is taken.
  JournalStore(QString folder, QString baseName);

  // The existing file at `path`, whose `size` bytes hold the header and the
  // first `events` events. When it is not `clean` (a torn last line, or
  // lines the reader skipped), the next save writes it again whole.
  static JournalStore continuing(const QString& path, std::size_t events, qint64 size, bool clean);

  // The folder of the run's files: the application's data folder, then
  // "journals" (~/.local/share/photoeffect/journals).
  static QString defaultFolder();

  // A run's file name, without extension, from its start time:
  // "2026-12-22_10-15-03".
  static QString baseName(const QDateTime& start);

  // Brings the file up to `journal`. Returns 0, or the errno of the failure.
  int save(const journal::JournalHeader& header, const journal::Journal& journal);

  // The file's path; for a file not yet created, the path it will get.
  QString path() const;
  bool created() const { return created_; }
  // How many of the journal's events the file holds.
  std::size_t written() const { return written_; }
  // Whether the file holds everything of `journal` that is to be saved (a
  // journal with no record yet has nothing to save).
  bool holds(const journal::Journal& journal) const;

 private:
  JournalStore() = default;
  int create(const std::string& text, std::size_t events);
  int replace(const std::string& text, std::size_t events);
  int append(const std::string& lines, std::size_t events,
             const std::function<std::string()>& whole);
  void wrote(qint64 size, std::size_t events);

  QString folder_;
  QString baseName_;
  QString path_;  // set once the file exists
  bool created_ = false;
  bool rewrite_ = false;  // the next save writes the file again whole
  std::size_t written_ = 0;
  qint64 size_ = 0;  // the file's bytes that hold whole, written lines
};

}  // namespace journal_store
