// SPDX-License-Identifier: GPL-3.0-or-later
// Chooses our accessible interface for a spin edit, a part of one, the focus frame, a plain
// top-level window, a label or static text, a panel, the picture control, a choice list, a table
// view, a menu's command, the announcer or a status bar (ours or Qt's own).
#include "toolkit/accessible_factory.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QStatusBar>
#include <QWidget>

#include "toolkit/announcer.h"
#include "toolkit/announcer_accessible.h"
#include "toolkit/choice_list.h"
#include "toolkit/choice_list_accessible.h"
#include "toolkit/focus_frame.h"
#include "toolkit/hidden_accessible.h"
#include "toolkit/menu_item_accessible.h"
#include "toolkit/panel.h"
#include "toolkit/panel_accessible.h"
#include "toolkit/picture_control.h"
#include "toolkit/spin_edit.h"
#include "toolkit/spin_edit_accessible.h"
#include "toolkit/status_bar_accessible.h"
#include "toolkit/table_view.h"
#include "toolkit/table_view_accessible.h"
#include "toolkit/text_control.h"
#include "toolkit/text_control_accessible.h"
#include "toolkit/window_accessible.h"

namespace toolkit {

namespace {

// Whether `widget` is of a window class of ours built right on QWidget, for
// which Qt has no interface but the generic one. Qt's classes are those named
// Q... outside any namespace. A bare QWidget is left to Qt, and so is every
// widget in its destructor (its class reads QWidget by then), whose interface
// Qt's factory knows not to make.
bool isOurPlainWidget(const QWidget* widget) {
  const QMetaObject* mo = widget->metaObject();
  if (mo == &QWidget::staticMetaObject)
    return false;
  for (; mo; mo = mo->superClass()) {
    if (mo == &QWidget::staticMetaObject)
      return true;
    if (mo->className()[0] == 'Q')
      return false;
  }
  return false;
}

QAccessibleInterface* factory(const QString& className, QObject* object) {
  if (auto* action = qobject_cast<QAction*>(object)) {
    return menuOf(action) ? new MenuItemAccessible(action) : nullptr;
  }
  if (!object || !object->isWidgetType())
    return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  // Only the most derived class decides, so that Qt's factory, asked about
  // the base classes, never answers first.
  if (className != QLatin1String(object->metaObject()->className()))
    return nullptr;

  if (auto* spinEdit = qobject_cast<SpinEdit*>(object))
    return new SpinEditAccessible(spinEdit);
  if (qobject_cast<SpinEdit*>(object->parent()) || qobject_cast<FocusFrame*>(object))
    return new HiddenAccessible(widget);
  if (auto* text = qobject_cast<TextControl*>(object))
    return new TextControlAccessible(text);
  if (auto* panel = qobject_cast<Panel*>(object))
    return new PanelAccessible(panel);
  if (qobject_cast<PictureControl*>(object))
    return new QAccessibleWidget(widget, QAccessible::Graphic);
  if (auto* list = qobject_cast<ChoiceList*>(object))
    return new ChoiceListAccessible(list);
  if (auto* table = qobject_cast<TableView*>(object))
    return new TableViewAccessible(table);
  if (auto* announcer = qobject_cast<Announcer*>(object))
    return new AnnouncerAccessible(announcer);
  if (auto* bar = qobject_cast<QStatusBar*>(object))
    return new StatusBarAccessible(bar);
  if (widget->isWindow() && isOurPlainWidget(widget)) {
    const QAccessible::Role role = windowRoleFor(widget->windowType());
    if (role != QAccessible::NoRole)
      return new WindowAccessible(widget, role);
  }
  return nullptr;
}

}  // namespace

void installAccessibleFactory() {
  static const bool installed = [] {
    QAccessible::installFactory(&factory);
    return true;
  }();
  (void)installed;
}

}  // namespace toolkit
