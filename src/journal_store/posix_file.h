// SPDX-License-Identifier: GPL-3.0-or-later
// The few POSIX file operations the journal's file needs to be durable: a
// whole write, a sync of a file and of its folder, a whole read, and a
// Russian reason for an errno value.
#pragma once

#include <QByteArray>
#include <QString>
#include <string_view>

namespace journal_store {

// Writes every byte of `data` to `fd`, retrying short writes and EINTR.
// Returns 0, or the errno of the failure.
int writeAll(int fd, std::string_view data);

// fsync of `fd`; 0 or the errno.
int syncFile(int fd);

// fsync of the folder `folder`, so that a file just created or renamed in it
// survives a power cut; 0 or the errno.
int syncFolder(const QString& folder);

// Reads the whole file at `path` into `bytes`; 0 or the errno.
int readWhole(const QString& path, QByteArray& bytes);

// Why a file operation failed, in Russian, for the student: "нет прав доступа",
// "диск заполнен", ...; the system's own text for a rarer error.
QString errorText(int error);

}  // namespace journal_store
