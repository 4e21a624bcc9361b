// SPDX-License-Identifier: GPL-3.0-or-later
// The accessible interface of a panel: a named group of the controls on it.
#pragma once

#include <QAccessibleWidget>
#include <QList>

namespace toolkit {

class Panel;

// Role Grouping (a panel to AT-SPI readers, which name it when the focus
// enters it), named by the accessible name given. Its children are the
// controls on it that are accessible objects, so that what is hidden from
// readers (decoration) leaves no gap in the list a reader walks; the one at a
// point is the one on top there.
class PanelAccessible : public QAccessibleWidget {
 public:
  explicit PanelAccessible(Panel* panel);

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;

 private:
  QList<QAccessibleInterface*> children() const;
};

}  // namespace toolkit
