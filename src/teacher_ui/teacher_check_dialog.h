// SPDX-License-Identifier: GPL-3.0-or-later
// "Проверка преподавателя": the check's rows for the journal in view, with
// the teacher's secret key chosen for this check only.
#pragma once

#include <QDialog>
#include <QString>

#include "journal_file/journal_file.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace teacher_ui {

// Holds a copy of the journal as it stood when the dialog was opened. The
// key file is read when chosen, used for the rows, and wiped from memory
// before the call returns; nothing of it is kept or written anywhere.
class TeacherCheckDialog : public QDialog {
  Q_OBJECT

 public:
  // Its texts are in `lexicon`'s language; `lexicon` outlives it.
  TeacherCheckDialog(const texts::Lexicon& lexicon, journal::JournalRead journal, QString fileName,
                     QWidget* parent = nullptr);

  // Asks for the secret key file and checks with it; false when no file was
  // chosen.
  bool chooseKey();
  // Checks the journal with the secret key in the file at `path`; a key that
  // cannot be read is said in the message line and the table is emptied.
  void checkWith(const QString& path);

  // What the window says before it asks for the key: the key belongs on
  // the teacher's own computer.
  static QString keyWarning();

  QTableWidget* table() const { return table_; }
  QLabel* message() const { return message_; }
  QPushButton* keyButton() const { return keyButton_; }

 private:
  void fitToTable();

  const texts::Lexicon& lexicon_;

  journal::JournalRead journal_;
  QString fileName_;
  QLabel* message_;
  QTableWidget* table_;
  QPushButton* keyButton_;
};

// Says over `parent` that the key belongs on the teacher's own computer,
// then (when the teacher goes on) opens the dialog for `journal`, asks for
// the key and shows the rows until it is closed (nothing when no key file
// is chosen). The table has a column per series and a line per cell.
void showTeacherCheck(const texts::Lexicon& lexicon, QWidget* parent,
                      const journal::JournalRead& journal, const QString& fileName);

}  // namespace teacher_ui
