// SPDX-License-Identifier: GPL-3.0-or-later
// The accessible interface of a choice list: a combo box read by its current choice.
#pragma once

#include <QAccessibleWidget>
#include <algorithm>

namespace toolkit {

class ChoiceList;

// Role ComboBox, with one child while its list is closed: the text of the
// current choice, read only (its popup is a list of its own while open).
// A reader takes that text for the combo box's value, speaks it with the
// name when the list takes the focus, and speaks its new text after an
// arrow key or Enter changes the choice; it has no other way to hear of a
// new choice in a Qt 6.4 combo box.
class ChoiceListAccessible : public QAccessibleWidget {
 public:
  explicit ChoiceListAccessible(ChoiceList* list);
  ~ChoiceListAccessible() override;

  QString text(QAccessible::Text t) const override;
  int childCount() const override { return 1; }
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;

 private:
  QAccessible::Id text_;
};

}  // namespace toolkit
