// SPDX-License-Identifier: GPL-3.0-or-later
// Gives plain top-level widgets the window or dialog role, with the title as their name.
#include "toolkit/window_accessible.h"

#include <QWidget>

namespace toolkit {

WindowAccessible::WindowAccessible(QWidget* window, QAccessible::Role role)
    : QAccessibleWidget(window, role) {}

QAccessibleInterface* WindowAccessible::focusChild() const {
  QWidget* focus = widget()->focusWidget();
  if (!focus || !widget()->isAncestorOf(focus))
    return nullptr;
  // A part that is no accessible object of its own hands over to the
  // nearest ancestor that is.
  for (QWidget* w = focus; w && w != widget(); w = w->parentWidget()) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    if (face && face->isValid())
      return face;
  }
  return nullptr;
}

QAccessible::Role windowRoleFor(Qt::WindowType windowType) {
  switch (windowType) {
    case Qt::Window:
      return QAccessible::Window;
    case Qt::Dialog:
    case Qt::Sheet:
      return QAccessible::Dialog;
    default:
      return QAccessible::NoRole;
  }
}

}  // namespace toolkit
