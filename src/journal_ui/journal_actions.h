// SPDX-License-Identifier: GPL-3.0-or-later
// The journal window's commands and its menu bar: "Журнал", "Правка" and
// "Справка", each command with its shortcut, so that other parts can add
// theirs to the same menus.
#pragma once

#include <QObject>

#include "texts/lexicon.h"

class QAction;
class QMainWindow;
class QMenu;

namespace journal_ui {

class JournalActions : public QObject {
  Q_OBJECT

 public:
  // Builds the menus into `window`'s menu bar; the shortcuts act while the
  // window is active.
  // Its texts are in `lexicon`'s language.
  JournalActions(const texts::Lexicon& lexicon, QMainWindow& window);

  QMenu* journalMenu;
  QMenu* editMenu;
  QMenu* helpMenu;

  QAction* record;     // "Записать показания", Ctrl+R
  QAction* open;       // "Открыть…", Ctrl+O
  QAction* importCsv;  // "Импорт CSV…"
  QAction* exportCsv;  // "Экспорт CSV…"
  QAction* clear;      // "Очистить журнал…"
  QAction* close;      // "Закрыть", Ctrl+W
  QAction* undo;       // "Отменить", Ctrl+Z
  QAction* redo;       // "Повторить", Ctrl+Shift+Z
  QAction* copy;       // "Копировать", Ctrl+C
  QAction* remove;     // "Удалить", Delete
  QAction* about;      // "О программе"
};

}  // namespace journal_ui
