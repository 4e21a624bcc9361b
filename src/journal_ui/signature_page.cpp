// SPDX-License-Identifier: GPL-3.0-or-later
// Lays out the signature's fields and writes them into the journal.
#include "journal_ui/signature_page.h"

#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "journal/journal_runs.h"
#include "journal_store/journal_session.h"
#include "texts/seeds_text.h"
#include "toolkit/qt_text.h"

namespace journal_ui {

namespace {

// The buddy turns the letter after "&" in the caption into a shortcut that moves the focus to the
// field. The label has no parent here; it gets one from the form it is added to.
QLabel* captionOf(const QString& text, QWidget* buddy) {
  auto* label = new QLabel(text);
  label->setBuddy(buddy);
  return label;
}

}  // namespace

SignaturePage::SignaturePage(const texts::Lexicon& lexicon, journal_store::JournalSession& session,
                             QWidget* parent)
    : QWidget(parent),
      lexicon_(lexicon),
      session_(session),
      student_(new QLineEdit),
      group_(new QLineEdit),
      conclusion_(new QPlainTextEdit),
      seeds_(new QLabel),
      form_(new QFormLayout) {
  setObjectName(QStringLiteral("SignaturePage"));
  student_->setObjectName(QStringLiteral("StudentField"));
  student_->setAccessibleName(tr("Студент"));
  group_->setObjectName(QStringLiteral("GroupField"));
  group_->setAccessibleName(tr("Группа"));
  conclusion_->setObjectName(QStringLiteral("ConclusionField"));
  conclusion_->setAccessibleName(tr("Вывод"));
  // Tab then leaves the field, which commits it, instead of putting a tab character into the text.
  conclusion_->setTabChangesFocus(true);
  // QPlainTextEdit has no editingFinished signal, so eventFilter() watches for its loss of focus
  // instead.
  conclusion_->installEventFilter(this);
  seeds_->setObjectName(QStringLiteral("SeedsLabel"));
  seeds_->setTextFormat(Qt::PlainText);
  seeds_->setWordWrap(true);
  seeds_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

  form_->addRow(captionOf(tr("Студе&нт:"), student_), student_);
  form_->addRow(captionOf(tr("Гр&уппа:"), group_), group_);
  form_->addRow(captionOf(tr("&Вывод:"), conclusion_), conclusion_);
  auto* layout = new QVBoxLayout(this);
  // The form takes the spare height, and the seeds keep only what their lines need.
  layout->addLayout(form_, 1);
  layout->addWidget(seeds_);

  connect(student_, &QLineEdit::editingFinished, this,
          [this] { commitField(journal::SignatureField::Student, student_->text()); });
  connect(group_, &QLineEdit::editingFinished, this,
          [this] { commitField(journal::SignatureField::Group, group_->text()); });
  // Filling the line edits from code emits no editingFinished, so this first refresh writes
  // nothing back to the journal.
  refresh();
}

// A field that still has the focus has not reported its text yet. Call this before using the
// journal's signature, for example when a shortcut starts the work and the focus never moves.
void SignaturePage::commit() {
  commitField(journal::SignatureField::Student, student_->text());
  commitField(journal::SignatureField::Group, group_->text());
  commitField(journal::SignatureField::Conclusion, conclusion_->toPlainText());
}

void SignaturePage::commitField(journal::SignatureField field, const QString& text) {
  session_.sign(field, text.toStdString());
}

void SignaturePage::refresh() {
  const journal::Signature& signature = session_.journal().signature();
  const auto show = [](QLineEdit* edit, const std::string& text) {
    const QString shown = toolkit::fromUtf8(text);
    // setText() moves the cursor and drops the selection and the undo history, so a field that
    // already shows the journal's text is left alone.
    if (edit->text() != shown)
      edit->setText(shown);
  };
  show(student_, signature.student);
  show(group_, signature.group);
  const QString conclusion = toolkit::fromUtf8(signature.conclusion);
  // The same care as for the line edits: setPlainText() would reset the cursor and the undo
  // history.
  if (conclusion_->toPlainText() != conclusion)
    conclusion_->setPlainText(conclusion);
  // The lines are worked out anew at each refresh, from the session's program version and seed
  // together with the journal itself.
  const auto lines = texts::seedsLines(
      lexicon_, journal::recordingRuns(session_.header().programVersion, session_.header().seed,
                                       session_.journal()));
  QStringList texts;
  for (const std::string& line : lines)
    texts << toolkit::fromUtf8(line);
  seeds_->setText(texts.join(u'\n'));
  // A hidden label takes no room in the layout, while an empty one would still leave a gap.
  seeds_->setVisible(!texts.isEmpty());
}

// Rows are appended in the order of the calls, below the conclusion. commit() and refresh() know
// nothing of these fields, so whoever adds one reads and fills it.
void SignaturePage::addRow(const QString& caption, QWidget* field) {
  form_->addRow(captionOf(caption, field), field);
}

// The event is only observed, then handed on, so that the editor still does its own work on losing
// the focus. Focus is also lost when another window becomes active, and the conclusion is
// committed then too.
bool SignaturePage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == conclusion_ && event->type() == QEvent::FocusOut)
    commitField(journal::SignatureField::Conclusion, conclusion_->toPlainText());
  return QWidget::eventFilter(watched, event);
}

}  // namespace journal_ui
