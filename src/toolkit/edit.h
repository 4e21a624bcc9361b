// SPDX-License-Identifier: GPL-3.0-or-later
// The single-line edit that selects its whole text when the keyboard brings the focus to it.
#pragma once

#include <QLineEdit>

namespace toolkit {

// Selects all of its text whenever it gains the focus other than by a mouse
// click (or by the return from a context menu, which is no new focus).
class Edit : public QLineEdit {
  Q_OBJECT

 public:
  explicit Edit(QWidget* parent = nullptr);
  ~Edit() override;

 protected:
  void focusInEvent(QFocusEvent* event) override;
};

}  // namespace toolkit
