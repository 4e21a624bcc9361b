// SPDX-License-Identifier: GPL-3.0-or-later
// A drop-down list of choices whose choice a screen reader speaks on entering it and on every
// change.
#pragma once

#include <QComboBox>

namespace toolkit {

// A QComboBox that is, to assistive tools, a combo box holding the text of
// its current choice (ChoiceListAccessible): a reader speaks the choice
// with the name when the list takes the focus, and the new choice when Up,
// Down or the popup changes it, as it does for a combo box with an entry.
class ChoiceList : public QComboBox {
  Q_OBJECT

 public:
  explicit ChoiceList(QWidget* parent = nullptr);

 private:
  void tellChoice();

  QString told_;
};

}  // namespace toolkit
