// SPDX-License-Identifier: GPL-3.0-or-later
// The accessible interface of a menu's command: its text, its state and its shortcut.
#pragma once

#include <QAccessibleInterface>
#include <QPointer>

class QAction;
class QMenu;

namespace toolkit {

// A command (or separator, or submenu) of a QMenu as Qt shows it, with one
// difference: its key binding has the form "mnemonic;;shortcut", in which a
// reader finds the shortcut ("Ctrl+R") and speaks it after the command.
// Qt's own gives the shortcut alone, which a reader takes for the path of
// mnemonics and leaves unsaid.
class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  // The command `action` in the menu it is shown in (menuOf).
  explicit MenuItemAccessible(QAction* action);

  bool isValid() const override;
  QObject* object() const override;
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int index) const override;
  int childCount() const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessible::Role role() const override;
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType t) override;

  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString& actionName) const override;

 private:
  QMenu* menu() const;

  QPointer<QAction> action_;
};

// The menu `action` stands in: of the menus it was added to, the one on the
// screen (a command may also stand in a context menu), else the first; null
// when it is in no menu.
QMenu* menuOf(const QAction* action);

}  // namespace toolkit
