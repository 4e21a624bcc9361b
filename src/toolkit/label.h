// SPDX-License-Identifier: GPL-3.0-or-later
// The label: transparent text over whatever lies beneath it.
#pragma once

#include "toolkit/text_control.h"

namespace toolkit {

// Draws only its text, with no background and no border; sized to its text
// unless auto-size is turned off. The alignment places the text inside a
// label of fixed size.
class Label : public TextControl {
  Q_OBJECT

 public:
  explicit Label(QWidget* parent = nullptr);
  ~Label() override;
};

}  // namespace toolkit
