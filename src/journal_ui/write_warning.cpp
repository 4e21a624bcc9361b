// SPDX-License-Identifier: GPL-3.0-or-later
// Shows the warning that the journal's file cannot be written, in a box that
// does not block the bench.
#include "journal_ui/write_warning.h"

#include <QApplication>
#include <QMessageBox>

#include "journal_store/journal_session.h"

namespace journal_ui {

WriteWarning::WriteWarning(journal_store::JournalSession& session, QWidget* fallback)
    : QObject(&session), fallback_(fallback) {
  connect(&session, &journal_store::JournalSession::writeFailed, this, &WriteWarning::show);
}

void WriteWarning::show(const QString& reason, const QString& path) {
  if (box_)
    return;
  QWidget* parent = QApplication::activeWindow() ? QApplication::activeWindow() : fallback_.data();
  auto* box = new QMessageBox(QMessageBox::Warning, tr("Журнал измерений"),
                              tr("Журнал не удаётся записать в файл."), QMessageBox::Ok, parent);
  box->setObjectName(QStringLiteral("WriteWarning"));
  box->setInformativeText(tr("Файл: %1\nПричина: %2\n\nТочки остаются в журнале программы и будут "
                             "дописаны в файл при следующей удачной записи. Пока запись не "
                             "восстановилась, точки можно сохранить командой «Экспорт CSV…» в окне "
                             "журнала.")
                              .arg(path, reason));
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::NonModal);
  // The focus stays where the student works, so that the next Ctrl+R still
  // records; where the window system gives the box the focus all the same,
  // the bench's shortcuts act in it too.
  box->setAttribute(Qt::WA_ShowWithoutActivating);
  if (fallback_)
    box->addActions(fallback_->actions());
  box->show();
  box_ = box;
}

}  // namespace journal_ui

// The warning's meta-object is compiled here rather than with the rest of the
// library's, so that the program, which shows the warning from start-up,
// links it without the journal window (which it loads with its module).
#include "moc_write_warning.cpp"
