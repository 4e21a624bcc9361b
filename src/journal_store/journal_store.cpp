// SPDX-License-Identifier: GPL-3.0-or-later
// Creating, appending to and replacing the journal's file with POSIX calls,
// each write synced before it counts.
#include "journal_store/journal_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <system_error>
#include <utility>
#include <variant>

#include "journal_store/posix_file.h"

namespace journal_store {

namespace {

// How many names "<start>-2" ... a run tries before it gives up.
constexpr int kMaxNames = 1000;

QByteArray native(const QString& path) {
  return QFile::encodeName(path);
}

// Creates `folder` and every folder above it that is missing; 0 or the errno.
int makeFolder(const QString& folder) {
  std::error_code error;
  std::filesystem::create_directories(native(folder).toStdString(), error);
  return error.value();
}

// Whether the events hold something of the student's worth a file: a
// record, or a line of the report's signature.
bool hasRecord(const std::vector<journal::Event>& events) {
  return std::any_of(events.begin(), events.end(), [](const journal::Event& e) {
    return std::holds_alternative<journal::Recorded>(e) ||
           std::holds_alternative<journal::SignatureChanged>(e);
  });
}

std::string linesFrom(const std::vector<journal::Event>& events, std::size_t first) {
  std::string lines;
  for (std::size_t i = first; i < events.size(); ++i)
    lines += journal::journalEventLine(events[i]);
  return lines;
}

// Cuts the file `fd` to `size` bytes.
bool cutTo(int fd, qint64 size) {
  return ::ftruncate(fd, size) == 0;
}

// Writes `text` to `fd` and syncs it; 0 or the errno. Closes `fd`.
int writeAndClose(int fd, const std::string& text) {
  int error = writeAll(fd, text);
  if (error == 0)
    error = syncFile(fd);
  ::close(fd);
  return error;
}

}  // namespace

JournalStore::JournalStore(QString folder, QString baseName)
    : folder_(std::move(folder)), baseName_(std::move(baseName)) {}

JournalStore JournalStore::continuing(const QString& path, std::size_t events, qint64 size,
                                      bool clean) {
  JournalStore store;
  store.folder_ = QFileInfo(path).absolutePath();
  store.baseName_ = QFileInfo(path).completeBaseName();
  store.path_ = path;
  store.created_ = true;
  store.rewrite_ = !clean;
  store.written_ = events;
  store.size_ = size;
  return store;
}

QString JournalStore::defaultFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
         QStringLiteral("/journals");
}

QString JournalStore::baseName(const QDateTime& start) {
  return start.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
}

QString JournalStore::path() const {
  if (created_)
    return path_;
  return folder_ + u'/' + baseName_ + QStringLiteral(".journal");
}

bool JournalStore::holds(const journal::Journal& journal) const {
  const std::vector<journal::Event>& events = journal.events();
  return created_ ? written_ == events.size() && !rewrite_ : !hasRecord(events);
}

int JournalStore::save(const journal::JournalHeader& header, const journal::Journal& journal) {
  const std::vector<journal::Event>& events = journal.events();
  if (!created_) {
    return hasRecord(events) ? create(journal::journalText(header, journal), events.size()) : 0;
  }
  if (rewrite_)
    return replace(journal::journalText(header, journal), events.size());
  if (written_ >= events.size())
    return 0;
  return append(linesFrom(events, written_), events.size(),
                [&header, &journal] { return journal::journalText(header, journal); });
}

int JournalStore::create(const std::string& text, std::size_t events) {
  if (const int error = makeFolder(folder_))
    return error;
  for (int k = 1; k <= kMaxNames; ++k) {
    const QString suffix = k == 1 ? QString() : QStringLiteral("-%1").arg(k);
    const QString path = folder_ + u'/' + baseName_ + suffix + QStringLiteral(".journal");
    const int fd = ::open(native(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno == EEXIST)
      continue;
    if (fd < 0)
      return errno;
    if (const int error = writeAndClose(fd, text)) {
      ::unlink(native(path).constData());
      return error;
    }
    syncFolder(folder_);
    path_ = path;
    created_ = true;
    wrote(static_cast<qint64>(text.size()), events);
    return 0;
  }
  return EEXIST;
}

int JournalStore::replace(const std::string& text, std::size_t events) {
  const QString folder = QFileInfo(path_).absolutePath();
  if (const int error = makeFolder(folder))
    return error;
  // Written beside the file and renamed over it, so that a crash leaves
  // either the old file or the new one, never half of it.
  const QByteArray temp = native(path_ + QStringLiteral(".part"));
  const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0)
    return errno;
  int error = writeAndClose(fd, text);
  if (error == 0 && ::rename(temp.constData(), native(path_).constData()) != 0)
    error = errno;
  if (error != 0) {
    ::unlink(temp.constData());
    return error;
  }
  syncFolder(folder);
  rewrite_ = false;
  wrote(static_cast<qint64>(text.size()), events);
  return 0;
}

int JournalStore::append(const std::string& lines, std::size_t events,
                         const std::function<std::string()>& whole) {
  const int fd = ::open(native(path_).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
  if (fd < 0)
    return errno == ENOENT ? replace(whole(), events) : errno;
  struct stat status {};
  if (::fstat(fd, &status) != 0 || status.st_size < size_) {
    // Shorter than what was written: somebody cut the file; write it whole.
    ::close(fd);
    return replace(whole(), events);
  }
  int error = 0;
  // A longer file ends in a line that a failed write left half-written.
  if (status.st_size > size_ && !cutTo(fd, size_))
    error = errno;
  if (error == 0)
    error = writeAll(fd, lines);
  if (error == 0)
    error = syncFile(fd);
  // Whatever this write left is cut off here, or else at the next save.
  if (error != 0)
    static_cast<void>(cutTo(fd, size_));
  ::close(fd);
  if (error != 0)
    return error;
  wrote(size_ + static_cast<qint64>(lines.size()), events);
  return 0;
}

void JournalStore::wrote(qint64 size, std::size_t events) {
  size_ = size;
  written_ = events;
}

}  // namespace journal_store
