// SPDX-License-Identifier: GPL-3.0-or-later
// Connects the main window's commands and its work-function dialog to the
// run's journal, and opens the journal window.
#include "shell/bench_journal.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QScreen>

#include "journal_store/journal_session.h"
#include "journal_ui/journal_window.h"
#include "journal_ui/journal_window_entry.h"
#include "journal_ui/write_warning.h"
#include "layout/window_placement.h"
#include "model/bench_readings.h"
#include "shell/about_box.h"
#include "shell/bench_menu.h"
#include "shell/bench_pause.h"
#include "shell/bench_speech.h"
#include "shell/bench_window.h"
#include "shell/journal_window_source.h"
#include "shell/teacher_seal.h"
#include "shell/work_function_dialog.h"
#include "teacher_ui/teacher_check_dialog.h"
#include "texts/journal_command_texts.h"
#include "texts/metal_texts.h"
#include "toolkit/announcer.h"
#include "toolkit/application.h"
#include "toolkit/menu_command.h"
#include "toolkit/panel.h"
#include "toolkit/qt_text.h"
#include "toolkit/status_bar.h"

namespace shell {

BenchJournal::BenchJournal(BenchWindow& form, QString folder,
                           std::optional<teacher::PublicKey> teacherKey)
    : QObject(&form),
      form_(form),
      session_(std::make_unique<journal_store::JournalSession>(form.lexicon(), form.bench().seed(),
                                                               std::move(folder))),
      warning_(new journal_ui::WriteWarning(*session_, &form)),
      menu_(new BenchMenu(form.lexicon(), form, this)) {
  using toolkit::guarded;
  connect(menu_->recordAction(), &QAction::triggered, this, guarded([this] { record(); }));
  connect(menu_->journalAction(), &QAction::triggered, this, guarded([this] { showJournal(); }));
  if (teacherKey) {
    seal_ = new TeacherSeal(form.bench(), *session_, *teacherKey, this);
    // A value typed for the sealed bench shows no more at the next opening.
    form.setWorkFunctionDialogForgetsText(true);
  }
  connect(&form, &BenchWindow::workFunctionChanged, this, guarded([this] {
    session_->startSeries();
    const std::optional<model::Metal> metal = form_.bench().metal();
    if (metal)
      session_->nameCathode(*metal);
    if (seal_)
      seal_->sealCurrent();
    // The value is never shown; that it was taken, and which series the next
    // record goes into, is, and a named metal by its name.
    const QString series = QString::number(session_->journal().series());
    const QString said =
        metal ? tr("Катод из металла %1: серия %2")
                    .arg(toolkit::fromUtf8(texts::metalChoiceText(form_.lexicon(), *metal)), series)
              : tr("Работа выхода задана: серия %1").arg(series);
    form_.statusBar->showMessage(said);
    if (auto* speech = form_.findChild<BenchSpeech*>())
      speech->announcer()->say(said);
  }));
  // A journal opened or imported goes on in a new series of the same cathode.
  connect(session_.get(), &journal_store::JournalSession::fileChanged, this, guarded([this] {
            if (const std::optional<model::Metal> metal = form_.bench().metal())
              session_->nameCathode(*metal);
          }));
  // The pause and the step, then "Сказать показания", right before "О
  // программе".
  if (auto* pause = form.findChild<BenchPause*>())
    pause->joinMenu(*menu_);
  if (auto* speech = form.findChild<BenchSpeech*>())
    speech->joinJournal(*menu_, *session_);
  // The status bar, empty by design, tells the two commands that have no
  // button, and then what each record did.
  form.statusBar->showMessage(toolkit::fromUtf8(texts::shortcutsHintText(form.lexicon())));
  connect(session_.get(), &journal_store::JournalSession::recorded, this, [this](qint64 number) {
    const auto& points = session_->journal().points();
    const std::int32_t series = points.empty() ? 1 : points.back().series;
    form_.statusBar->showMessage(
        toolkit::fromUtf8(texts::recordedOutcome(form_.lexicon(), number, series).status));
  });
}

BenchJournal::~BenchJournal() = default;

void BenchJournal::record() {
  // A value typed beyond a field's range is held to it first, so that no
  // point carries a setting the bench cannot have.
  form_.commitTypedValues();
  const model::BenchSettings settings = form_.benchSettings();
  session_->record(settings, form_.bench().readingsFor(settings));
}

void BenchJournal::showJournal() {
  if (!window_) {
    const journal_ui::MakeJournalWindow make = journalWindowMaker();
    window_.reset(make(form_.lexicon(), *session_,
                       {toolkit::guarded([this] { record(); }),
                        [this](QWidget* parent) { showAboutBox(parent, aboutNote_); },
                        [this](QMenu* journalMenu, QAction* close) {
                          // The teacher's check, last but one in the journal's menu.
                          QAction* check =
                              toolkit::addCommand(journalMenu, tr("Проверка пре&подавателя…"));
                          check->setObjectName(QStringLiteral("teacherCheckAction"));
                          journalMenu->removeAction(check);
                          journalMenu->insertAction(close, check);
                          journalMenu->insertSeparator(close);
                          connect(check, &QAction::triggered, this,
                                  toolkit::guarded([this] { showTeacherCheck(); }));
                        },
                        [this](QWidget* journal) { placeJournal(*journal); }, form_.liveCurve()}));
    // F5 speaks the bench's readings here as it does on the bench; Ctrl+Space
    // and F6 pause and step it.
    if (auto* speech = form_.findChild<BenchSpeech*>())
      window_->addAction(speech->readingsAction());
    if (auto* pause = form_.findChild<BenchPause*>())
      pause->addKeysTo(*window_);
  }
  if (window_->isMinimized())
    window_->showNormal();
  window_->show();
  window_->raise();
  window_->activateWindow();
}

void BenchJournal::placeJournal(QWidget& journal) {
  const QScreen* screen = form_.screen();
  if (!screen)
    return;
  // The journal's frame is not known before it is shown: the main window's
  // stands in for it.
  const QRect main = form_.frameGeometry();
  const QSize frame = main.size() - form_.geometry().size();
  const auto onScreen = [](const QWidget* w) {
    const QRect box(w->mapToGlobal(QPoint(0, 0)), w->size());
    return layout::boxOf(&box);
  };
  const QRect available = screen->availableGeometry();
  const QSize preferred = journal.size() + frame;
  const layout::WindowPlaces places = layout::journalPlace(
      layout::boxOf(&available),
      {layout::boxOf(&main), onScreen(form_.picturePanel), onScreen(form_.controlPanel),
       !(form_.isMaximized() || form_.isFullScreen())},
      {preferred.width(), preferred.height()});
  // Out of the journal's way, or to give it room.
  if (QPoint(places.mainLeft, places.mainTop) != main.topLeft())
    form_.move(places.mainLeft, places.mainTop);
  const QRect place(places.journal.left, places.journal.top, places.journal.width,
                    places.journal.height);
  // The window's own area inside that frame: a window not yet shown has no
  // frame to move by.
  const QPoint inset = form_.geometry().topLeft() - form_.frameGeometry().topLeft();
  journal.setGeometry(QRect(place.topLeft() + inset, place.size() - frame));
}

void BenchJournal::setAboutNote(const QString& note) {
  aboutNote_ = note;
  menu_->setAboutNote(note);
}

void BenchJournal::showKeyWarning(const QString& warning) {
  auto* label = new QLabel(tr("Ключ преподавателя не читается — см. «О программе»"));
  label->setObjectName(QStringLiteral("teacherKeyWarning"));
  label->setTextFormat(Qt::PlainText);
  label->setStyleSheet(QStringLiteral("color: #b00000;"));
  label->setToolTip(warning);
  label->setAccessibleName(label->text());
  label->setAccessibleDescription(warning);
  form_.statusBar->addPermanentWidget(label);
}

void BenchJournal::showTeacherCheck() {
  journal::JournalRead read;
  read.ok = true;
  read.header = session_->header();
  read.journal = session_->journal();
  teacher_ui::showTeacherCheck(form_.lexicon(), window_.get(), read,
                               QFileInfo(session_->filePath()).fileName());
}

}  // namespace shell
