// SPDX-License-Identifier: GPL-3.0-or-later
// Makes the journal window and connects it to the bench's hooks.
#include "journal_ui/journal_window_entry.h"

#include <QTabWidget>

#include "journal_ui/journal_actions.h"
#include "journal_ui/journal_window.h"
#include "live_ui/live_page.h"
#include "texts/live_texts.h"
#include "toolkit/qt_text.h"

namespace journal_ui {

QWidget* makeJournalWindow(const texts::Lexicon& lexicon, journal_store::JournalSession& session,
                           const JournalWindowHooks& hooks) {
  auto* window = new JournalWindow(lexicon, session);
  // The live curve's tab after the designed ones.
  auto* live = new live_ui::LivePage(lexicon, hooks.liveCurve, session);
  window->tabs()->addTab(live, toolkit::fromUtf8(texts::liveTabText(lexicon)));
  window->setAboutBox(hooks.aboutBox);
  if (hooks.addJournalCommands)
    hooks.addJournalCommands(window->actions().journalMenu, window->actions().close);
  QObject::connect(window, &JournalWindow::recordRequested, window, hooks.record);
  if (hooks.place && !window->hasRememberedPlace())
    hooks.place(window);
  return window;
}

}  // namespace journal_ui
