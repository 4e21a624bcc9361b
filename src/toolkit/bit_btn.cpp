// SPDX-License-Identifier: GPL-3.0-or-later
// Paints a push button's bevel through the style, then its glyph and caption side by side.
#include "toolkit/bit_btn.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <algorithm>

namespace toolkit {

// Draws a push button whose icon and caption are centred together as one group, and lets Enter
// press it. Without a glyph, painting and size are left to QPushButton. With one, glyphRect()
// places the group and paintEvent() puts the caption to the right of it; both use contentsArea()
// and captionWidth(), so measuring and drawing agree.
BitBtn::BitBtn(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

BitBtn::~BitBtn() = default;

// The keypad modifier is masked out because the keypad's Enter carries it. Enter with Ctrl, Shift
// or Alt goes on to the base class.
void BitBtn::keyPressEvent(QKeyEvent* event) {
  // A plain QPushButton outside a dialog answers only Space.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    event->accept();
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

void BitBtn::setGlyph(const QIcon& glyph, QSize size) {
  glyph_ = glyph;
  glyphSize_ = size;
  // A glyph changes sizeHint(), so the layout has to be told as well as the picture repainted.
  updateGeometry();
  update();
}

QRect BitBtn::contentsArea() const {
  QStyleOptionButton option;
  initStyleOption(&option);
  return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

int BitBtn::captionWidth() const {
  // Measured with the mnemonic flag, as it is drawn, so that the ampersand in "&Open" adds no
  // width.
  return text().isEmpty() ? 0 : fontMetrics().size(Qt::TextShowMnemonic, text()).width();
}

QRect BitBtn::glyphRect() const {
  if (glyph_.isNull())
    return {};
  const QRect area = contentsArea();
  const int caption = captionWidth();
  // The spacing counts only when there is a caption. In an area 100 wide, a glyph of 16 alone
  // starts 42 from the left edge; with a caption of 40 and a spacing of, say, 4 the group is 60
  // wide and starts at 20.
  const int total = glyphSize_.width() + (caption > 0 ? kGlyphSpacing + caption : 0);
  const int left = area.x() + (area.width() - total) / 2;
  const int top = area.y() + (area.height() - glyphSize_.height()) / 2;
  return QRect(QPoint(left, top), glyphSize_);
}

QSize BitBtn::sizeHint() const {
  QSize hint = QPushButton::sizeHint();
  if (!glyph_.isNull()) {
    hint.rwidth() += glyphSize_.width() + kGlyphSpacing;
    // Leaves at least 6 pixels of height beyond the glyph: one 24 high asks for 30 or more.
    hint.setHeight(std::max(hint.height(), glyphSize_.height() + 6));
  }
  return hint;
}

void BitBtn::paintEvent(QPaintEvent* event) {
  if (glyph_.isNull()) {
    QPushButton::paintEvent(event);
    return;
  }
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  painter.drawControl(QStyle::CE_PushButtonBevel, option);

  // A pressed button shifts its content as the style asks.
  QPoint shift;
  // State_On makes a checked button shift like one held down. Glyph and caption take the same
  // shift, so they move together.
  if (option.state & (QStyle::State_Sunken | QStyle::State_On))
    shift = QPoint(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                   style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
  const QRect glyphArea = glyphRect().translated(shift);
  const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
  painter.drawPixmap(glyphArea.topLeft(), glyph_.pixmap(glyphSize_, mode));

  if (!text().isEmpty()) {
    const QRect area = contentsArea().translated(shift);
    // QRect::right() is the last column inside the rectangle, hence the 1: a glyph 16 wide at 20
    // has its right at 35, and the spacing begins at 36.
    const QRect captionArea(glyphArea.right() + 1 + kGlyphSpacing, area.y(), captionWidth(),
                            area.height());
    style()->drawItemText(&painter, captionArea,
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, option.palette,
                          isEnabled(), text(), QPalette::ButtonText);
  }

  // The base class does not paint on this path, so the focus frame has to be drawn here, last, to
  // lie over the content.
  if (option.state & QStyle::State_HasFocus) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
}

}  // namespace toolkit
