// SPDX-License-Identifier: GPL-3.0-or-later
// The journal window's tab "Отчёт": the student's name, group and
// conclusion that sign the report, and the seeds of the runs behind the
// points.
#pragma once

#include <QWidget>

#include "journal/journal_events.h"
#include "texts/lexicon.h"

class QFormLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace journal_store {
class JournalSession;
}  // namespace journal_store

namespace journal_ui {

// Each line goes into the journal as one undoable event when the student
// leaves it (Return, Tab or a click elsewhere), not at every key.
class SignaturePage : public QWidget {
  Q_OBJECT

 public:
  // Its texts are in `lexicon`'s language; `lexicon` outlives it.
  SignaturePage(const texts::Lexicon& lexicon, journal_store::JournalSession& session,
                QWidget* parent = nullptr);

  QLineEdit* student() const { return student_; }
  QLineEdit* group() const { return group_; }
  QPlainTextEdit* conclusion() const { return conclusion_; }
  QLabel* seeds() const { return seeds_; }

  // Writes what the fields say into the journal, where it differs.
  void commit();
  // Shows the journal's signature and seeds (after each of its changes).
  void refresh();
  // Puts a row of the report's own choices under the signature's fields.
  void addRow(const QString& caption, QWidget* field);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void commitField(journal::SignatureField field, const QString& text);

  const texts::Lexicon& lexicon_;
  journal_store::JournalSession& session_;
  QLineEdit* student_;
  QLineEdit* group_;
  QPlainTextEdit* conclusion_;
  QLabel* seeds_;
  QFormLayout* form_;
};

}  // namespace journal_ui
