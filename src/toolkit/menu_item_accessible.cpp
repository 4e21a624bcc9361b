// SPDX-License-Identifier: GPL-3.0-or-later
// A menu's command to assistive tools, its shortcut in the form a reader speaks.
#include "toolkit/menu_item_accessible.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QWindow>

namespace toolkit {

namespace {

// The text without its ampersands ("&&" stands for one), and the letter
// after a single one: "О&чистить журнал…" gives "Очистить журнал…" and "ч".
QString plainText(const QString& text, QString* mnemonic = nullptr) {
  QString plain;
  for (qsizetype i = 0; i < text.size(); ++i) {
    // At "&&" the index moves to the second ampersand, which is then appended like a letter. An
    // ampersand that ends the text has nothing after it to mark and stays in the result.
    if (text[i] == u'&' && i + 1 < text.size()) {
      ++i;
      if (text[i] != u'&' && mnemonic != nullptr && mnemonic->isEmpty())
        *mnemonic = text[i].toLower();
    }
    plain += text[i];
  }
  // Whatever follows a tab is cut off: "Open\tCtrl+O" gives "Open".
  return plain.section(u'\t', 0, 0);
}

}  // namespace

QMenu* menuOf(const QAction* action) {
  QMenu* first = nullptr;
  for (QObject* object : action->associatedObjects()) {
    auto* menu = qobject_cast<QMenu*>(object);
    if (menu != nullptr && menu->isVisible())
      return menu;
    // The cast gives null for an object that is not a menu, so this keeps trying until the first
    // real menu is found.
    if (first == nullptr)
      first = menu;
  }
  return first;
}

MenuItemAccessible::MenuItemAccessible(QAction* action) : action_(action) {}

QMenu* MenuItemAccessible::menu() const {
  // Looked up at every call, so the answer follows whichever menu is on the screen now. The
  // guarded pointer turns null once the action is deleted.
  return action_ ? menuOf(action_) : nullptr;
}

bool MenuItemAccessible::isValid() const {
  return action_ && menu();
}

QObject* MenuItemAccessible::object() const {
  return action_;
}

QWindow* MenuItemAccessible::window() const {
  QMenu* shown = menu();
  return shown ? shown->windowHandle() : nullptr;
}

QAccessibleInterface* MenuItemAccessible::parent() const {
  return QAccessible::queryAccessibleInterface(menu());
}

QAccessibleInterface* MenuItemAccessible::child(int index) const {
  if (index == 0 && action_ && action_->menu())
    return QAccessible::queryAccessibleInterface(action_->menu());
  return nullptr;
}

int MenuItemAccessible::childCount() const {
  return action_ && action_->menu() ? 1 : 0;
}

int MenuItemAccessible::indexOfChild(const QAccessibleInterface* child) const {
  return child && action_ && child->object() == action_->menu() ? 0 : -1;
}

QAccessibleInterface* MenuItemAccessible::childAt(int, int) const {
  return nullptr;
}

QAccessible::Role MenuItemAccessible::role() const {
  if (!action_)
    return QAccessible::NoRole;
  if (action_->isSeparator())
    return QAccessible::Separator;
  return action_->menu() ? QAccessible::PopupMenu : QAccessible::MenuItem;
}

QString MenuItemAccessible::text(QAccessible::Text t) const {
  if (!action_)
    return {};
  switch (t) {
    case QAccessible::Name:
      return plainText(action_->text());
    case QAccessible::Accelerator:
      return action_->shortcut().toString(QKeySequence::NativeText);
    case QAccessible::Description:
      return action_->statusTip();
    default:
      return {};
  }
}

QRect MenuItemAccessible::rect() const {
  // Validity also means that a menu was found, so the pointer fetched next is not null.
  if (!isValid())
    return {};
  QMenu* shown = menu();
  const QRect local = shown->actionGeometry(action_);
  // The menu gives the item's place in its own coordinates, while an accessible rectangle is in
  // screen coordinates.
  return QRect(shown->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::State MenuItemAccessible::state() const {
  QAccessible::State s;
  if (!isValid()) {
    s.invalid = true;
    return s;
  }
  QMenu* shown = menu();
  // An action whose menus are all closed is still valid, because menuOf falls back to the first of
  // them; it is reported as invisible instead.
  s.invisible = !action_->isVisible() || !shown->isVisible();
  s.disabled = !action_->isEnabled();
  s.focusable = !action_->isSeparator();
  // The highlighted item counts as the focused one, since a menu's items are not widgets that
  // could hold the focus themselves.
  s.focused = shown->activeAction() == action_;
  s.hotTracked = s.focused;
  s.checkable = action_->isCheckable();
  s.checked = action_->isChecked();
  s.hasPopup = action_->menu() != nullptr;
  return s;
}

void* MenuItemAccessible::interface_cast(QAccessible::InterfaceType t) {
  // The cast matters: the action interface is the second base class, so its address differs from
  // that of the object, and a void pointer carries no type to correct it by.
  if (t == QAccessible::ActionInterface)
    return static_cast<QAccessibleActionInterface*>(this);
  return nullptr;
}

QStringList MenuItemAccessible::actionNames() const {
  if (!action_ || action_->isSeparator() || !action_->isEnabled())
    return {};
  return {action_->menu() ? showMenuAction() : pressAction()};
}

void MenuItemAccessible::doAction(const QString& actionName) {
  if (!isValid() || !action_->isEnabled())
    return;
  if (actionName == pressAction())
    action_->trigger();
  else if (actionName == showMenuAction() && action_->menu())
    menu()->setActiveAction(action_);
}

QStringList MenuItemAccessible::keyBindingsForAction(const QString& actionName) const {
  // The name is only tested for being empty; any other gets the same keys.
  if (!action_ || actionName.isEmpty())
    return {};
  QString mnemonic;
  plainText(action_->text(), &mnemonic);
  const QString shortcut = action_->shortcut().toString(QKeySequence::NativeText);
  // With one key missing its place stays as an empty string, so the other keeps its position:
  // "&Open" without a shortcut gives "o", "", "".
  if (mnemonic.isEmpty() && shortcut.isEmpty())
    return {};
  // Joined by ";" into "mnemonic;path;shortcut"; the path is left empty.
  return {mnemonic, QString(), shortcut};
}

}  // namespace toolkit
