// SPDX-License-Identifier: GPL-3.0-or-later
// Makes the journal window and connects it to the bench's hooks.
#include "journal_ui/journal_window_entry.h"

#include <QTabWidget>

#include "journal_ui/journal_actions.h"
#include "journal_ui/journal_window.h"
#include "live_ui/live_page.h"
#include "texts/live_texts.h"
#include "toolkit/qt_text.h"

extern "C" QWidget* photoeffectMakeJournalWindow(const texts::Lexicon& lexicon,
                                                 journal_store::JournalSession& session,
                                                 const journal_ui::JournalWindowHooks& hooks) {
  auto* window = new journal_ui::JournalWindow(lexicon, session);
  // The live curve's tab after the designed ones.
  auto* live = new live_ui::LivePage(lexicon, hooks.liveCurve, session);
  window->tabs()->addTab(live, toolkit::fromUtf8(texts::liveTabText(lexicon)));
  window->setAboutBox(hooks.aboutBox);
  if (hooks.addJournalCommands)
    hooks.addJournalCommands(window->actions().journalMenu, window->actions().close);
  QObject::connect(window, &journal_ui::JournalWindow::recordRequested, window, hooks.record);
  if (hooks.place && !window->hasRememberedPlace())
    hooks.place(window);
  return window;
}
