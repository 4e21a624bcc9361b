// SPDX-License-Identifier: GPL-3.0-or-later
// The accessible interface of labels and static texts: text a screen reader can read line by line.
#pragma once

#include <QAccessibleWidget>

namespace toolkit {

class TextControl;

// Role StaticText, named by the accessible name given or else by the live
// text, as any label is, and with the text interface over that text: its
// lines are the lines the control paints (word-wrapped when it wraps), and
// every character has the rectangle it is painted in, so that a reader's
// review of the screen finds the text where it stands. Read only: no caret,
// no selection. A text control hidden from readers (decoration beside a
// field that says the same) is no accessible object at all.
class TextControlAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit TextControlAccessible(TextControl* control);

  bool isValid() const override;
  QString text(QAccessible::Text t) const override;
  void* interface_cast(QAccessible::InterfaceType t) override;

  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override;
  void addSelection(int startOffset, int endOffset) override;
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(int startOffset, int endOffset) const override;
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                           int* endOffset) const override;
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                          int* endOffset) const override;
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                       int* endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int startIndex, int endIndex) override;
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

 private:
  const TextControl* control() const;
  int resolved(int offset) const;
};

}  // namespace toolkit
