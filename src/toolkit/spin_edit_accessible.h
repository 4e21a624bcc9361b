// SPDX-License-Identifier: GPL-3.0-or-later
// The accessible interface of the spin edit, so that assistive tools read, follow and drive it as
// one spin box.
#pragma once

#include <QAccessibleWidget>
#include <QString>

namespace toolkit {

class SpinEdit;

// Role SpinBox; the name and description the spin edit is given; the value
// interface (the value read from the text, minimum, maximum, step 1; a value
// set is held to the range); the text and editable-text interfaces over the
// text (a text written while the focus is elsewhere is held to the range at
// once); increase and decrease actions. It has no children: the line edit and the two buttons are
// parts of this one object, and the events that tell of the text, the caret, the selection, the
// value and the focus come from it (see the announce* functions), as a reader expects of a spin
// box.
class SpinEditAccessible : public QAccessibleWidget,
                           public QAccessibleValueInterface,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
 public:
  explicit SpinEditAccessible(SpinEdit* spinEdit);

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QString text(QAccessible::Text t) const override;
  void* interface_cast(QAccessible::InterfaceType t) override;

  // Value.
  QVariant currentValue() const override;
  void setCurrentValue(const QVariant& value) override;
  QVariant maximumValue() const override;
  QVariant minimumValue() const override;
  QVariant minimumStepSize() const override;

  // Actions.
  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;

  // Text.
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

  // Editable text.
  void deleteText(int startOffset, int endOffset) override;
  void insertText(int offset, const QString& text) override;
  void replaceText(int startOffset, int endOffset, const QString& text) override;

 private:
  SpinEdit* spinEdit() const;
  // The text offset the caret stands at when the reader asks for "the caret"
  // (offset -2), else `offset`.
  int resolved(int offset) const;
  // Writes a text from the editable-text interface.
  void writeText(const QString& text);
};

// The spin edit has taken the focus (its line edit has).
void announceSpinEditFocus(SpinEdit* spinEdit);
// The text changed from `before` to `after`: by the program (setValue,
// setText, a step), told as one update of the whole text, or by editing (a
// typed, deleted or pasted piece), told as the piece removed and the piece
// inserted; then the new value.
void announceSpinEditText(SpinEdit* spinEdit, const QString& before, const QString& after,
                          bool byProgram);
void announceSpinEditCaret(SpinEdit* spinEdit, int position);
void announceSpinEditSelection(SpinEdit* spinEdit);

}  // namespace toolkit
