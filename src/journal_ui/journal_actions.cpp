// SPDX-License-Identifier: GPL-3.0-or-later
// Creates the journal window's commands and puts them into its menus.
#include "journal_ui/journal_actions.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "texts/journal_command_texts.h"
#include "toolkit/menu_command.h"
#include "toolkit/qt_text.h"

namespace journal_ui {

using toolkit::addCommand;

namespace {

// Fetches a command's wording from the lexicon as UTF-8 and converts it for Qt. The commands below
// that do not use it take their text from tr().
QString commandText(const texts::Lexicon& lexicon, std::string_view word) {
  return toolkit::fromUtf8(texts::journalCommandText(lexicon, word));
}

}  // namespace

// Fills the menu bar from left to right and each menu from top to bottom, so the order of these
// calls is the order on the screen. Every public pointer is set here, before other classes use
// them.
JournalActions::JournalActions(const texts::Lexicon& lexicon, QMainWindow& window)
    : QObject(&window) {
  QMenuBar* bar = window.menuBar();
  journalMenu = bar->addMenu(tr("&Журнал"));
  record = addCommand(journalMenu, tr("&Записать показания"), QKeySequence(Qt::CTRL | Qt::Key_R));
  journalMenu->addSeparator();
  open = addCommand(journalMenu, commandText(lexicon, texts::kOpenCommand),
                    QKeySequence(Qt::CTRL | Qt::Key_O));
  importCsv = addCommand(journalMenu, tr("&Импорт CSV…"));
  // JournalPlots looks up this action in the menu and inserts the report commands right after it,
  // so moving it moves them too.
  exportCsv = addCommand(journalMenu, tr("&Экспорт CSV…"));
  journalMenu->addSeparator();
  clear = addCommand(journalMenu, commandText(lexicon, texts::kClearCommand));
  journalMenu->addSeparator();
  close = addCommand(journalMenu, tr("За&крыть"), QKeySequence(Qt::CTRL | Qt::Key_W));

  // FitChoice later appends its command to this menu, which places it after the delete command.
  editMenu = bar->addMenu(tr("&Правка"));
  undo = addCommand(editMenu, commandText(lexicon, texts::kUndoCommand),
                    QKeySequence(Qt::CTRL | Qt::Key_Z));
  redo = addCommand(editMenu, commandText(lexicon, texts::kRedoCommand),
                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
  editMenu->addSeparator();
  copy = addCommand(editMenu, tr("&Копировать"), QKeySequence(Qt::CTRL | Qt::Key_C));
  remove = addCommand(editMenu, commandText(lexicon, texts::kDeleteCommand),
                      QKeySequence(Qt::Key_Delete));

  helpMenu = bar->addMenu(tr("&Справка"));
  about = addCommand(helpMenu, tr("&О программе"));
}

}  // namespace journal_ui
