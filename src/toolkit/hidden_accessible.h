// SPDX-License-Identifier: GPL-3.0-or-later
// The stand-in interface of a widget that is no object of its own to assistive tools.
#pragma once

#include <QAccessibleWidget>

namespace toolkit {

// Not a valid accessible object: Qt drops the events the widget raises and
// readers never meet it. For the parts of a control that speaks for them (a
// spin edit's line edit and buttons) and for decoration (the focus frame).
class HiddenAccessible : public QAccessibleWidget {
 public:
  explicit HiddenAccessible(QWidget* widget);
  bool isValid() const override;
};

}  // namespace toolkit
