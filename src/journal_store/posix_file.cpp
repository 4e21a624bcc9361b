// SPDX-License-Identifier: GPL-3.0-or-later
// Whole writes, syncs and the reasons of their failures, on POSIX file
// descriptors.
#include "journal_store/posix_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <cstring>

namespace journal_store {

// Each pass hands write() what is left and cuts the bytes it took off the front of the view: 10
// bytes with a first write of 4 leave 6 for the next pass. Empty data returns 0 without a call.
// After a failure the bytes of earlier passes may already be in the file, and the caller is not
// told how many.
int writeAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR)
        continue;
      return errno;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

int syncFile(int fd) {
  while (::fsync(fd) != 0) {
    if (errno != EINTR)
      return errno;
  }
  return 0;
}

int syncFolder(const QString& folder) {
  // O_DIRECTORY makes a path that leads to a plain file fail with ENOTDIR, a case errorText() has
  // words for. Reading rights are enough to sync a folder.
  const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0)
    return errno;
  // The result is held in a variable before close(), which may set errno itself.
  const int error = syncFile(fd);
  ::close(fd);
  // A file system that cannot sync a folder has nothing to flush there.
  return error == EINVAL ? 0 : error;
}

int readWhole(const QString& path, QByteArray& bytes) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    return errno;
  // Cleared only once the file is open, so a failed open leaves the caller's bytes alone, while a
  // failed read leaves the part read so far.
  bytes.clear();
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR)
      continue;
    // Zero is the end of the file, a negative count a failure; both close the descriptor here.
    if (n <= 0) {
      const int error = n < 0 ? errno : 0;
      ::close(fd);
      return error;
    }
    bytes.append(buffer, static_cast<qsizetype>(n));
  }
}

QString errorText(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
      return QCoreApplication::translate("journal_store::PosixFile", "нет прав доступа");
    case EROFS:
      return QCoreApplication::translate("journal_store::PosixFile",
                                         "файловая система доступна только для чтения");
    case ENOSPC:
      return QCoreApplication::translate("journal_store::PosixFile", "диск заполнен");
    case EDQUOT:
      return QCoreApplication::translate("journal_store::PosixFile", "исчерпана дисковая квота");
    case ENOENT:
      return QCoreApplication::translate("journal_store::PosixFile", "файл или папка не найдены");
    case ENOTDIR:
      return QCoreApplication::translate("journal_store::PosixFile",
                                         "в пути к папке стоит файл, а не папка");
    case EISDIR:
      return QCoreApplication::translate("journal_store::PosixFile", "на месте файла стоит папка");
    case EIO:
      return QCoreApplication::translate("journal_store::PosixFile",
                                         "ошибка ввода-вывода на диске");
    default:
      // strerror() answers in the encoding of the locale, hence fromLocal8Bit().
      return QString::fromLocal8Bit(std::strerror(error));
  }
}

}  // namespace journal_store
