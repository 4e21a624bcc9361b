// SPDX-License-Identifier: GPL-3.0-or-later
// Names a status bar by its message for assistive tools.
#include "toolkit/status_bar_accessible.h"

#include <QStatusBar>

namespace toolkit {

StatusBarAccessible::StatusBarAccessible(QStatusBar* bar)
    : QAccessibleWidget(bar, QAccessible::StatusBar) {}

QString StatusBarAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Name) {
    const QString message = static_cast<const QStatusBar*>(widget())->currentMessage();
    if (!message.isEmpty())
      return message;
  }
  return QAccessibleWidget::text(t);
}

}  // namespace toolkit
