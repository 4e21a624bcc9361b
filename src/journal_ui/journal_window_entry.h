// SPDX-License-Identifier: GPL-3.0-or-later
// The one way into the journal window from outside its libraries: a plain
// function that makes the window over a run's journal. The program loads it
// through the journal window's module the first time the window is asked
// for, so that the window, its plots (Qt Charts) and its report (Qt
// PrintSupport) take no memory before; tests and benchmarks link it.
#pragma once

#include <QAction>
#include <QMenu>
#include <QWidget>
#include <functional>

namespace journal_store {
class JournalSession;
}  // namespace journal_store

namespace live {
class LiveCurve;
}  // namespace live

namespace texts {
class Lexicon;
}  // namespace texts

namespace journal_ui {

// What the window asks of the bench beside it.
struct JournalWindowHooks {
  // "Записать" or Ctrl+R in the window: record the bench's readings.
  std::function<void()> record;
  // "О программе": show the program's about box over the window given.
  std::function<void(QWidget*)> aboutBox;
  // Adds the bench's own commands to the menu "Журнал", before "Закрыть".
  std::function<void(QMenu* journalMenu, QAction* close)> addJournalCommands;
  // Places the new window, when it has no place remembered from a run before.
  std::function<void(QWidget* window)> place;
  // The bench's live current-voltage curve, which the tab "Характеристика"
  // draws; null while the teacher has it off (the tab says so). Plain data
  // crossing by reference, as the session does.
  const live::LiveCurve* liveCurve = nullptr;
};

// The entry point's type, and its name in the module.
using MakeJournalWindow = QWidget* (*)(const texts::Lexicon& lexicon,
                                       journal_store::JournalSession& session,
                                       const JournalWindowHooks& hooks);
inline constexpr char kMakeJournalWindowSymbol[] = "photoeffectMakeJournalWindow";

// Makes the journal window (a journal_ui::JournalWindow) over `session`,
// hidden, without a parent: the caller owns it. Its texts are in `lexicon`'s
// language; `lexicon` and `session` outlive it.
QWidget* makeJournalWindow(const texts::Lexicon& lexicon, journal_store::JournalSession& session,
                           const JournalWindowHooks& hooks);

}  // namespace journal_ui

// makeJournalWindow() under its name in the module (journal_module_entry.cpp).
extern "C" QWidget* photoeffectMakeJournalWindow(const texts::Lexicon& lexicon,
                                                 journal_store::JournalSession& session,
                                                 const journal_ui::JournalWindowHooks& hooks);
