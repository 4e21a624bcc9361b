// SPDX-License-Identifier: GPL-3.0-or-later
// Connects the main window's commands and its work-function dialog to the
// run's journal, and opens the journal window.
#include "shell/bench_journal.h"

#include <QAction>

#include "journal_store/journal_session.h"
#include "journal_ui/journal_window.h"
#include "journal_ui/write_warning.h"
#include "model/bench_readings.h"
#include "shell/about_box.h"
#include "shell/bench_menu.h"
#include "shell/bench_speech.h"
#include "shell/bench_window.h"
#include "toolkit/application.h"

namespace shell {

BenchJournal::BenchJournal(BenchWindow& form, QString folder)
    : QObject(&form),
      form_(form),
      session_(
          std::make_unique<journal_store::JournalSession>(form.bench().seed(), std::move(folder))),
      warning_(new journal_ui::WriteWarning(*session_, &form)),
      menu_(new BenchMenu(form, this)) {
  using toolkit::guarded;
  connect(menu_->recordAction(), &QAction::triggered, this, guarded([this] { record(); }));
  connect(menu_->journalAction(), &QAction::triggered, this, guarded([this] { showJournal(); }));
  connect(&form, &BenchWindow::workFunctionChanged, this,
          guarded([this] { session_->startSeries(); }));
  if (auto* speech = form.findChild<BenchSpeech*>())
    speech->joinJournal(*menu_, *session_);
}

BenchJournal::~BenchJournal() = default;

void BenchJournal::record() {
  const model::BenchSettings settings = form_.benchSettings();
  session_->record(settings, form_.bench().readingsFor(settings));
}

void BenchJournal::showJournal() {
  if (!window_) {
    window_ = std::make_unique<journal_ui::JournalWindow>(*session_);
    window_->setAboutBox(&showAboutBox);
    connect(window_.get(), &journal_ui::JournalWindow::recordRequested, this,
            toolkit::guarded([this] { record(); }));
  }
  if (window_->isMinimized())
    window_->showNormal();
  window_->show();
  window_->raise();
  window_->activateWindow();
}

}  // namespace shell
