// SPDX-License-Identifier: GPL-3.0-or-later
// The warning that the journal's file cannot be written: shown once when
// writing starts to fail, not at every record, without stopping the bench.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>

class QWidget;

namespace journal_store {
class JournalSession;
}  // namespace journal_store

namespace journal_ui {

class WriteWarning : public QObject {
  Q_OBJECT

 public:
  // Warns over the active window, or over `fallback` when none is active;
  // `fallback`'s shortcuts act in the warning too.
  WriteWarning(journal_store::JournalSession& session, QWidget* fallback);

  // The box on the screen, or null.
  QMessageBox* box() const { return box_; }

 private:
  void show(const QString& reason, const QString& path);

  QPointer<QWidget> fallback_;
  QPointer<QMessageBox> box_;
};

}  // namespace journal_ui
