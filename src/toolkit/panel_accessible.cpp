// SPDX-License-Identifier: GPL-3.0-or-later
// Lists a panel's controls to assistive tools, leaving out what is hidden from them.
#include "toolkit/panel_accessible.h"

#include <QFocusFrame>
#include <QMenu>

#include "toolkit/panel.h"

namespace toolkit {

PanelAccessible::PanelAccessible(Panel* panel) : QAccessibleWidget(panel, QAccessible::Grouping) {}

QList<QAccessibleInterface*> PanelAccessible::children() const {
  // The child widgets Qt lists for any widget (no windows, focus frames or
  // menus), less those that are no valid accessible object.
  QList<QAccessibleInterface*> out;
  for (QObject* object : widget()->children()) {
    auto* w = qobject_cast<QWidget*>(object);
    if (!w || w->isWindow() || qobject_cast<QFocusFrame*>(w) || qobject_cast<QMenu*>(w))
      continue;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    if (face && face->isValid())
      out << face;
  }
  return out;
}

int PanelAccessible::childCount() const {
  return static_cast<int>(children().size());
}

QAccessibleInterface* PanelAccessible::child(int index) const {
  return children().value(index);
}

QAccessibleInterface* PanelAccessible::childAt(int x, int y) const {
  // The controls lie over one another (the readouts over the picture): the
  // one on top is the one at the point, and the children stand in stacking
  // order, the last on top.
  const QList<QAccessibleInterface*> all = children();
  for (auto it = all.crbegin(); it != all.crend(); ++it) {
    if (!(*it)->state().invisible && (*it)->rect().contains(x, y))
      return *it;
  }
  return nullptr;
}

int PanelAccessible::indexOfChild(const QAccessibleInterface* child) const {
  return static_cast<int>(children().indexOf(const_cast<QAccessibleInterface*>(child)));
}

}  // namespace toolkit
