// SPDX-License-Identifier: GPL-3.0-or-later
// Selects the edit's text on focus gained from the keyboard or the program.
#include "toolkit/edit.h"

#include <QFocusEvent>

namespace toolkit {

Edit::Edit(QWidget* parent) : QLineEdit(parent) {}

Edit::~Edit() = default;

void Edit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  const Qt::FocusReason reason = event->reason();
  if (reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason)
    selectAll();
}

}  // namespace toolkit
