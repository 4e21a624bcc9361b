// SPDX-License-Identifier: GPL-3.0-or-later
// The label's defaults: transparent and sized to its text.
#include "toolkit/label.h"

namespace toolkit {

Label::Label(QWidget* parent) : TextControl(parent) {
  setAutoFillBackground(false);
  setFrameStyle(QFrame::NoFrame);
  setAutoSize(true);
}

Label::~Label() = default;

}  // namespace toolkit
