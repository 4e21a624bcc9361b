// SPDX-License-Identifier: GPL-3.0-or-later
// A menu command whose shortcut acts wherever the focus is in its window.
#pragma once

#include <QKeySequence>
#include <QString>

class QAction;
class QMenu;

namespace toolkit {

// Adds the command `text` to `menu`, with `key` as a shortcut of the window
// the action is added to.
QAction* addCommand(QMenu* menu, const QString& text, const QKeySequence& key = {});

}  // namespace toolkit
