// SPDX-License-Identifier: GPL-3.0-or-later
// Creates the journal window's commands and puts them into its menus.
#include "journal_ui/journal_actions.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace journal_ui {

namespace {

QAction* command(QMenu* menu, const QString& text, const QKeySequence& key = {}) {
  QAction* action = menu->addAction(text);
  action->setShortcut(key);
  action->setShortcutContext(Qt::WindowShortcut);
  return action;
}

}  // namespace

JournalActions::JournalActions(QMainWindow& window) : QObject(&window) {
  QMenuBar* bar = window.menuBar();
  journalMenu = bar->addMenu(QStringLiteral("&Журнал"));
  record = command(journalMenu, QStringLiteral("&Записать показания"),
                   QKeySequence(Qt::CTRL | Qt::Key_R));
  journalMenu->addSeparator();
  open = command(journalMenu, QStringLiteral("&Открыть…"), QKeySequence(Qt::CTRL | Qt::Key_O));
  importCsv = command(journalMenu, QStringLiteral("&Импорт CSV…"));
  exportCsv = command(journalMenu, QStringLiteral("&Экспорт CSV…"));
  journalMenu->addSeparator();
  clear = command(journalMenu, QStringLiteral("О&чистить журнал…"));
  journalMenu->addSeparator();
  close = command(journalMenu, QStringLiteral("За&крыть"), QKeySequence(Qt::CTRL | Qt::Key_W));

  editMenu = bar->addMenu(QStringLiteral("&Правка"));
  undo = command(editMenu, QStringLiteral("&Отменить"), QKeySequence(Qt::CTRL | Qt::Key_Z));
  redo = command(editMenu, QStringLiteral("&Повторить"),
                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
  editMenu->addSeparator();
  copy = command(editMenu, QStringLiteral("&Копировать"), QKeySequence(Qt::CTRL | Qt::Key_C));
  remove = command(editMenu, QStringLiteral("&Удалить"), QKeySequence(Qt::Key_Delete));

  helpMenu = bar->addMenu(QStringLiteral("&Справка"));
  about = command(helpMenu, QStringLiteral("&О программе"));
}

}  // namespace journal_ui
