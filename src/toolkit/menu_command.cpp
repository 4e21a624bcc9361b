// SPDX-License-Identifier: GPL-3.0-or-later
// Adds a menu command with a window-wide shortcut.
#include "toolkit/menu_command.h"

#include <QAction>
#include <QMenu>

namespace toolkit {

QAction* addCommand(QMenu* menu, const QString& text, const QKeySequence& key) {
  QAction* action = menu->addAction(text);
  action->setShortcut(key);
  action->setShortcutContext(Qt::WindowShortcut);
  return action;
}

}  // namespace toolkit
