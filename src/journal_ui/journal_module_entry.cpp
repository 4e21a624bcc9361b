// SPDX-License-Identifier: GPL-3.0-or-later
// The journal window's entry point in its module, under a name the program
// looks up when it loads the module.
#include "journal_ui/journal_window_entry.h"

extern "C" QWidget* photoeffectMakeJournalWindow(const texts::Lexicon& lexicon,
                                                 journal_store::JournalSession& session,
                                                 const journal_ui::JournalWindowHooks& hooks) {
  return journal_ui::makeJournalWindow(lexicon, session, hooks);
}
