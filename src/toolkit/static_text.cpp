// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the static text box's fill and border through QLabel's frame.
#include "toolkit/static_text.h"

#include <QPalette>

namespace toolkit {

StaticText::StaticText(QWidget* parent) : TextControl(parent) {
  setBackgroundRole(QPalette::Window);
  setAutoFillBackground(false);
  setFrameStyle(QFrame::NoFrame);
}

StaticText::~StaticText() = default;

void StaticText::setBorder(Border border) {
  border_ = border;
  switch (border) {
    case Border::None:
      setFrameStyle(QFrame::NoFrame);
      break;
    case Border::Single:
      // A plain frame is drawn in the text colour: a dark line.
      setFrameStyle(QFrame::Box | QFrame::Plain);
      break;
    case Border::Sunken:
      // Dark above and left, light below and right.
      setFrameStyle(QFrame::Panel | QFrame::Sunken);
      break;
  }
  setLineWidth(1);
  setMidLineWidth(0);
  if (autoSize())
    resize(textExtent());
}

void StaticText::setFillColor(const QColor& color) {
  fill_ = color;
  QPalette colours = palette();
  colours.setColor(QPalette::Window, color);
  setPalette(colours);
  setAutoFillBackground(true);
}

void StaticText::setTransparent() {
  fill_.reset();
  setAutoFillBackground(false);
}

}  // namespace toolkit
