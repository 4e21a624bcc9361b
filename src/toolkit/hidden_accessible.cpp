// SPDX-License-Identifier: GPL-3.0-or-later
// A widget hidden from assistive tools.
#include "toolkit/hidden_accessible.h"

namespace toolkit {

HiddenAccessible::HiddenAccessible(QWidget* widget) : QAccessibleWidget(widget) {}

bool HiddenAccessible::isValid() const {
  return false;
}

}  // namespace toolkit
