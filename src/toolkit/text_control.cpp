// SPDX-License-Identifier: GPL-3.0-or-later
// Sizes a label or static text to its text when its text or font changes.
#include "toolkit/text_control.h"

#include <QEvent>
#include <QFontMetrics>

#include "toolkit/accessibility.h"

namespace toolkit {

TextControl::TextControl(QWidget* parent) : QLabel(parent) {
  // Our interface, not Qt's, speaks for it from its first text on.
  installAccessibility();
  setTextFormat(Qt::PlainText);
  setFocusPolicy(Qt::NoFocus);
  setTextInteractionFlags(Qt::NoTextInteraction);
  // The text starts at the border, with no indent of its own.
  setIndent(0);
  setMargin(0);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

TextControl::~TextControl() = default;

void TextControl::setText(const QString& text) {
  // The readouts are rewritten on every tick, mostly with the text they hold.
  if (text == QLabel::text())
    return;
  QLabel::setText(text);
  if (autoSize_)
    fitToText();
}

void TextControl::setAutoSize(bool on) {
  autoSize_ = on;
  if (autoSize_)
    fitToText();
}

QSize TextControl::textExtent() const {
  // An empty text measures as one space, so the control keeps the height of
  // a line and can still be found on the screen.
  const QString measured = text().isEmpty() ? QStringLiteral(" ") : text();
  const int border = 2 * frameWidth();
  return fontMetrics().size(0, measured) + QSize(border, border);
}

void TextControl::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange && autoSize_)
    fitToText();
}

void TextControl::fitToText() {
  resize(textExtent());
}

}  // namespace toolkit
