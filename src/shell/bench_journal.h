// SPDX-License-Identifier: GPL-3.0-or-later
// The measurement journal on the bench: the run's journal session, the
// main window's commands that record into it, and its window, opened on
// demand.
#pragma once

#include <QObject>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>

#include "journal_store/journal_store.h"
#include "journal_ui/journal_window.h"
#include "teacher/teacher_keys.h"

namespace journal_store {
class JournalSession;
}  // namespace journal_store

namespace journal_ui {
class WriteWarning;
}  // namespace journal_ui

namespace shell {

class BenchMenu;
class BenchWindow;
class TeacherSeal;

// Lives beside the main window from start-up, so that Ctrl+R records before
// the journal window was ever opened; the window itself, with its plots and
// report, is made when it is first asked for. A change of the work function
// through the dialog starts a new series. With the teacher's public key, every
// work function of the run is sealed into the journal, and the journal
// window's menu has "Проверка преподавателя…" in any case.
class BenchJournal : public QObject {
  Q_OBJECT

 public:
  // The journal of `form`'s run, with its file in `folder`, its work
  // functions sealed for `teacherKey` when one is given.
  explicit BenchJournal(BenchWindow& form,
                        QString folder = journal_store::JournalStore::defaultFolder(),
                        std::optional<teacher::PublicKey> teacherKey = std::nullopt);
  ~BenchJournal() override;

  journal_store::JournalSession& session() const { return *session_; }
  BenchMenu& menu() const { return *menu_; }
  journal_ui::WriteWarning& warning() const { return *warning_; }
  // The sealing of the run's work functions, or null without a key.
  TeacherSeal* teacherSeal() const { return seal_; }
  // A last paragraph for both about boxes (the teacher's key as found).
  void setAboutNote(const QString& note);
  // Says on the main window's status bar, for the whole run, that the
  // teacher's key was found but does not read (`warning` says why, in its
  // tooltip).
  void showKeyWarning(const QString& warning);
  // The journal window, or null until it was first opened.
  // As a widget, all the program needs of it: the program does not link
  // the window's code.
  QWidget* windowWidget() const { return window_.get(); }
  // As what it is, for tests and benchmarks that link the window.
  journal_ui::JournalWindow* window() const {
    return static_cast<journal_ui::JournalWindow*>(window_.get());
  }

  // Records the bench's settings as its controls read now, with the
  // readings of those settings; a typed value is held to its field's range
  // first, as leaving the field would, and the meters show its readings.
  void record();
  // Opens the journal window, or raises and activates it. Its first place
  // (none remembered) is beside the main window where the screen has room,
  // else over the picture. F5 there speaks the bench's readings, as on the
  // bench.
  void showJournal();
  // "Проверка преподавателя…" of the journal window: the check of the journal
  // in view, with a secret key file asked for.
  void showTeacherCheck();

 private:
  void placeJournal(QWidget& journal);

  BenchWindow& form_;
  std::unique_ptr<journal_store::JournalSession> session_;
  journal_ui::WriteWarning* warning_;
  BenchMenu* menu_;
  TeacherSeal* seal_ = nullptr;
  QString aboutNote_;
  // Made by the journal window's entry point the first time it is asked for
  // (shell/journal_window_source.h).
  std::unique_ptr<QWidget> window_;
};

}  // namespace shell
