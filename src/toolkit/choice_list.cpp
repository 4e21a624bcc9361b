// SPDX-License-Identifier: GPL-3.0-or-later
// The choice list: it tells assistive tools of each new choice as a change of its text.
#include "toolkit/choice_list.h"

#include <QAccessible>

#include "toolkit/accessible_factory.h"

namespace toolkit {

ChoiceList::ChoiceList(QWidget* parent) : QComboBox(parent) {
  installAccessibleFactory();
  connect(this, &QComboBox::currentTextChanged, this, &ChoiceList::tellChoice);
}

void ChoiceList::tellChoice() {
  const QString text = currentText();
  if (text == told_)
    return;
  const QString before = told_;
  told_ = text;
  if (!QAccessible::isActive())
    return;
  // Told as a change of the text that stands for the choice.
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(this);
  QAccessibleInterface* choice = list ? list->child(0) : nullptr;
  if (choice == nullptr)
    return;
  // The text is no widget, so nothing tells a reader's cache when it shows;
  // it is told here, before the news, since a reader speaks only the new
  // text of a showing entry.
  QAccessibleEvent showing(choice, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&showing);
  QAccessibleTextUpdateEvent event(choice, 0, before, text);
  QAccessible::updateAccessibility(&event);
}

}  // namespace toolkit
