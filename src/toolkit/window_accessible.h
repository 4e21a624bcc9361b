// SPDX-License-Identifier: GPL-3.0-or-later
// The accessible interface of our top-level windows, so that readers announce them as windows with
// their titles.
#pragma once

#include <QAccessibleWidget>

namespace toolkit {

// A top-level window of a class of ours built on QWidget: role Window (a
// frame to AT-SPI readers) or Dialog, as its window type says, named by its
// title as every top-level widget is. The focused child it reports is the accessible
// object that speaks for the focus widget (a spin edit for its line edit).
class WindowAccessible : public QAccessibleWidget {
 public:
  WindowAccessible(QWidget* window, QAccessible::Role role);

  QAccessibleInterface* focusChild() const override;
};

// The role a top-level widget of `windowType` is given: Window for a plain
// window, Dialog for a dialog or sheet, NoRole for what is no window a reader
// meets as such (popups, tooltips, tool windows, splash screens).
QAccessible::Role windowRoleFor(Qt::WindowType windowType);

}  // namespace toolkit
