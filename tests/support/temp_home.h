// SPDX-License-Identifier: GPL-3.0-or-later
// A home of its own for each test: the data and settings folders in a
// temporary folder, so that no test writes a journal or a setting of the
// user's.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include "journal_file/journal_file.h"
#include "lexicons.h"

namespace journal_ui_test {

class TempHome {
 public:
  TempHome() {
    qputenv("XDG_DATA_HOME", QFile::encodeName(data()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config()));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config());
    QDir().mkpath(data());
    QDir().mkpath(config());
  }

  QString root() const { return dir_.path(); }
  QString data() const { return dir_.path() + QStringLiteral("/data"); }
  QString config() const { return dir_.path() + QStringLiteral("/config"); }
  // Where the run's journal files go.
  QString journals() const { return data() + QStringLiteral("/photoeffect/journals"); }
  // The journal files there, by name.
  QStringList journalFiles() const {
    return QDir(journals()).entryList({QStringLiteral("*.journal")}, QDir::Files, QDir::Name);
  }

 private:
  QTemporaryDir dir_;
};

inline QByteArray readAll(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return {};
  return file.readAll();
}

// The file at `path` read as a journal, its messages in Russian.
inline journal::JournalRead readJournal(const QString& path) {
  const QByteArray bytes = readAll(path);
  return journal::readJournal(test_support::kRussian,
                              std::string_view(bytes.constData(), bytes.size()));
}

}  // namespace journal_ui_test
