// SPDX-License-Identifier: GPL-3.0-or-later
// Exposes a label's or static text's text to assistive tools, laid out in the lines it is painted
// in.
#include "toolkit/text_control_accessible.h"

#include <QFontMetricsF>
#include <QStyle>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "toolkit/text_control.h"

namespace toolkit {

namespace {

// The text of `label` in lines, as QLabel paints plain text: in the contents
// rectangle, in the label's font, word-wrapped when the label wraps, each
// line aligned across as the label aligns, the lines together placed by the
// label's vertical alignment. Coordinates are the label's own.
class PaintedLines {
 public:
  explicit PaintedLines(const QLabel& label) : layout_(label.text(), label.font()) {
    const QRect box = label.contentsRect();
    const Qt::Alignment align = QStyle::visualAlignment(label.layoutDirection(), label.alignment());
    QTextOption option(align & Qt::AlignHorizontal_Mask);
    option.setWrapMode(label.wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout_.setTextOption(option);
    // Lines stand on whole pixels, each below the font's leading.
    const qreal leading = QFontMetricsF(label.font()).leading();
    qreal height = 0;
    layout_.beginLayout();
    for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
      line.setLineWidth(box.width());
      height = std::ceil(height + leading);
      line.setPosition(QPointF(0, height));
      height += line.height();
    }
    layout_.endLayout();
    qreal top = box.top();
    if (align & Qt::AlignBottom)
      top += box.height() - height;
    else if (align & Qt::AlignVCenter)
      top += (box.height() - height) / 2;
    origin_ = QPointF(box.left(), top);
  }

  int lineCount() const { return layout_.lineCount(); }
  QTextLine line(int index) const { return layout_.lineAt(index); }
  // The line that holds the character at `offset`; the last line for the
  // end of the text.
  QTextLine lineAtOffset(int offset) const {
    for (int i = 0; i < lineCount(); ++i) {
      const QTextLine line = layout_.lineAt(i);
      if (offset < line.textStart() + line.textLength() || i + 1 == lineCount())
        return offset >= line.textStart() ? line : QTextLine();
    }
    return {};
  }

  QRect characterRect(int offset) const {
    const QTextLine line = lineAtOffset(offset);
    if (!line.isValid())
      return {};
    const int next = std::min(offset + 1, line.textStart() + line.textLength());
    const qreal x1 = line.cursorToX(offset);
    const qreal x2 = line.cursorToX(next);
    const QRectF box(origin_.x() + std::min(x1, x2), origin_.y() + line.y(), std::abs(x2 - x1),
                     line.height());
    return box.toAlignedRect();
  }

  // The character painted at `point`, or on the nearest line next to it.
  int offsetAt(QPointF point) const {
    point -= origin_;
    for (int i = 0; i < lineCount(); ++i) {
      const QTextLine line = layout_.lineAt(i);
      if (point.y() < line.y() + line.height() || i + 1 == lineCount())
        return line.xToCursor(point.x(), QTextLine::CursorOnCharacter);
    }
    return -1;
  }

 private:
  QTextLayout layout_;
  QPointF origin_;
};

}  // namespace

TextControlAccessible::TextControlAccessible(TextControl* control)
    : QAccessibleWidget(control, QAccessible::StaticText) {}

const TextControl* TextControlAccessible::control() const {
  return static_cast<const TextControl*>(widget());
}

int TextControlAccessible::resolved(int offset) const {
  // A reader asks for the caret (which stays at the start) with -2 and for
  // the end of the text with -1.
  if (offset == -2)
    return cursorPosition();
  if (offset < 0)
    return characterCount();
  return offset;
}

bool TextControlAccessible::isValid() const {
  return QAccessibleWidget::isValid() && !control()->hiddenFromReaders();
}

QString TextControlAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Name && control()->accessibleName().isEmpty())
    return control()->text();
  return QAccessibleWidget::text(t);
}

void* TextControlAccessible::interface_cast(QAccessible::InterfaceType t) {
  if (t == QAccessible::TextInterface)
    return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(t);
}

void TextControlAccessible::selection(int /*selectionIndex*/, int* startOffset,
                                      int* endOffset) const {
  *startOffset = *endOffset = 0;
}

int TextControlAccessible::selectionCount() const {
  return 0;
}

void TextControlAccessible::addSelection(int /*startOffset*/, int /*endOffset*/) {}

void TextControlAccessible::removeSelection(int /*selectionIndex*/) {}

void TextControlAccessible::setSelection(int /*selectionIndex*/, int /*startOffset*/,
                                         int /*endOffset*/) {}

int TextControlAccessible::cursorPosition() const {
  return 0;
}

void TextControlAccessible::setCursorPosition(int /*position*/) {}

QString TextControlAccessible::text(int startOffset, int endOffset) const {
  if (startOffset > endOffset)
    return {};
  return control()->text().mid(startOffset, endOffset - startOffset);
}

int TextControlAccessible::characterCount() const {
  return static_cast<int>(control()->text().size());
}

// Lines are the painted lines; every other boundary is the plain text's.
QString TextControlAccessible::textBeforeOffset(int offset,
                                                QAccessible::TextBoundaryType boundaryType,
                                                int* startOffset, int* endOffset) const {
  if (boundaryType != QAccessible::LineBoundary)
    return QAccessibleTextInterface::textBeforeOffset(offset, boundaryType, startOffset, endOffset);
  const PaintedLines lines(*control());
  const QTextLine at = lines.lineAtOffset(resolved(offset));
  *startOffset = *endOffset = -1;
  if (!at.isValid() || at.lineNumber() == 0)
    return {};
  const QTextLine before = lines.line(at.lineNumber() - 1);
  *startOffset = before.textStart();
  *endOffset = before.textStart() + before.textLength();
  return text(*startOffset, *endOffset);
}

QString TextControlAccessible::textAfterOffset(int offset,
                                               QAccessible::TextBoundaryType boundaryType,
                                               int* startOffset, int* endOffset) const {
  if (boundaryType != QAccessible::LineBoundary)
    return QAccessibleTextInterface::textAfterOffset(offset, boundaryType, startOffset, endOffset);
  const PaintedLines lines(*control());
  const QTextLine at = lines.lineAtOffset(resolved(offset));
  *startOffset = *endOffset = -1;
  if (!at.isValid() || at.lineNumber() + 1 >= lines.lineCount())
    return {};
  const QTextLine after = lines.line(at.lineNumber() + 1);
  *startOffset = after.textStart();
  *endOffset = after.textStart() + after.textLength();
  return text(*startOffset, *endOffset);
}

QString TextControlAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const {
  if (boundaryType != QAccessible::LineBoundary)
    return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
  const PaintedLines lines(*control());
  const QTextLine at = lines.lineAtOffset(resolved(offset));
  *startOffset = *endOffset = -1;
  if (!at.isValid())
    return {};
  *startOffset = at.textStart();
  *endOffset = at.textStart() + at.textLength();
  return text(*startOffset, *endOffset);
}

QRect TextControlAccessible::characterRect(int offset) const {
  if (offset < 0 || offset >= characterCount())
    return {};
  const QRect local = PaintedLines(*control()).characterRect(offset);
  return QRect(control()->mapToGlobal(local.topLeft()), local.size());
}

int TextControlAccessible::offsetAtPoint(const QPoint& point) const {
  const QPoint local = control()->mapFromGlobal(point);
  if (!control()->rect().contains(local))
    return -1;
  return PaintedLines(*control()).offsetAt(local);
}

void TextControlAccessible::scrollToSubstring(int /*startIndex*/, int /*endIndex*/) {}

QString TextControlAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = offset;
  return {};
}

}  // namespace toolkit
