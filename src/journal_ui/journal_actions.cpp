// SPDX-License-Identifier: GPL-3.0-or-later
// Creates the journal window's commands and puts them into its menus.
#include "journal_ui/journal_actions.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "toolkit/menu_command.h"

namespace journal_ui {

using toolkit::addCommand;

JournalActions::JournalActions(QMainWindow& window) : QObject(&window) {
  QMenuBar* bar = window.menuBar();
  journalMenu = bar->addMenu(QStringLiteral("&Журнал"));
  record = addCommand(journalMenu, QStringLiteral("&Записать показания"),
                      QKeySequence(Qt::CTRL | Qt::Key_R));
  journalMenu->addSeparator();
  open = addCommand(journalMenu, QStringLiteral("&Открыть…"), QKeySequence(Qt::CTRL | Qt::Key_O));
  importCsv = addCommand(journalMenu, QStringLiteral("&Импорт CSV…"));
  exportCsv = addCommand(journalMenu, QStringLiteral("&Экспорт CSV…"));
  journalMenu->addSeparator();
  clear = addCommand(journalMenu, QStringLiteral("О&чистить журнал…"));
  journalMenu->addSeparator();
  close = addCommand(journalMenu, QStringLiteral("За&крыть"), QKeySequence(Qt::CTRL | Qt::Key_W));

  editMenu = bar->addMenu(QStringLiteral("&Правка"));
  undo = addCommand(editMenu, QStringLiteral("&Отменить"), QKeySequence(Qt::CTRL | Qt::Key_Z));
  redo = addCommand(editMenu, QStringLiteral("&Повторить"),
                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
  editMenu->addSeparator();
  copy = addCommand(editMenu, QStringLiteral("&Копировать"), QKeySequence(Qt::CTRL | Qt::Key_C));
  remove = addCommand(editMenu, QStringLiteral("&Удалить"), QKeySequence(Qt::Key_Delete));

  helpMenu = bar->addMenu(QStringLiteral("&Справка"));
  about = addCommand(helpMenu, QStringLiteral("&О программе"));
}

}  // namespace journal_ui
