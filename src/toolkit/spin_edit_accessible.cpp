// SPDX-License-Identifier: GPL-3.0-or-later
// Exposes a spin edit to assistive tools as one spin box with a value and a text, and tells them of
// its changes.
#include "toolkit/spin_edit_accessible.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <utility>

#include "toolkit/spin_edit.h"

namespace toolkit {

namespace {

// Sends `event` when a reader is listening; building events costs nothing
// otherwise.
template <class Event, class... Args>
void send(Args&&... args) {
  if (!QAccessible::isActive())
    return;
  // The event lives on the stack, since updateAccessibility() does not take ownership of it, and
  // it is gone when this function returns.
  Event event(std::forward<Args>(args)...);
  QAccessible::updateAccessibility(&event);
}

}  // namespace

SpinEditAccessible::SpinEditAccessible(SpinEdit* spinEdit)
    : QAccessibleWidget(spinEdit, QAccessible::SpinBox) {}

// The cast holds because the constructor takes nothing but a SpinEdit.
SpinEdit* SpinEditAccessible::spinEdit() const {
  return static_cast<SpinEdit*>(widget());
}

// QAccessibleWidget would count the line edit and the buttons as children. This and the three
// lookups below must agree that there are none, or a reader could reach a part that belongs inside
// the spin box.
int SpinEditAccessible::childCount() const {
  return 0;
}

QAccessibleInterface* SpinEditAccessible::child(int /*index*/) const {
  return nullptr;
}

int SpinEditAccessible::indexOfChild(const QAccessibleInterface* /*child*/) const {
  return -1;
}

QAccessibleInterface* SpinEditAccessible::childAt(int /*x*/, int /*y*/) const {
  return nullptr;
}

// Value is the raw text, so a lone "-" is read as "-", while currentValue() gives the minimum for
// it.
QString SpinEditAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Value)
    return spinEdit()->text();
  return QAccessibleWidget::text(t);
}

// Each interface is a separate base class at its own place in the object, so the pointer is cast
// to that base before it becomes void*; a bare `this` could give the caller a wrong address. The
// action interface comes from the base class through the default branch.
void* SpinEditAccessible::interface_cast(QAccessible::InterfaceType t) {
  switch (t) {
    case QAccessible::ValueInterface:
      return static_cast<QAccessibleValueInterface*>(this);
    case QAccessible::TextInterface:
      return static_cast<QAccessibleTextInterface*>(this);
    case QAccessible::EditableTextInterface:
      return static_cast<QAccessibleEditableTextInterface*>(this);
    default:
      return QAccessibleWidget::interface_cast(t);
  }
}

QVariant SpinEditAccessible::currentValue() const {
  return spinEdit()->value();
}

void SpinEditAccessible::setCurrentValue(const QVariant& value) {
  // A reader sets the value as a double: held to the range first (an integer
  // conversion of a huge double is undefined), then the nearest integer,
  // halves to even. What is no number leaves the value as it is.
  bool isNumber = false;
  const double wanted = value.toDouble(&isNumber);
  if (!isNumber || std::isnan(wanted))
    return;
  SpinEdit* spin = spinEdit();
  const double held = std::clamp(wanted, static_cast<double>(spin->minimum()),
                                 static_cast<double>(spin->maximum()));
  spin->setValue(static_cast<int>(std::nearbyint(held)));
}

QVariant SpinEditAccessible::maximumValue() const {
  return spinEdit()->maximum();
}

QVariant SpinEditAccessible::minimumValue() const {
  return spinEdit()->minimum();
}

QVariant SpinEditAccessible::minimumStepSize() const {
  return 1;
}

QStringList SpinEditAccessible::actionNames() const {
  return QAccessibleWidget::actionNames() << QAccessibleActionInterface::increaseAction()
                                          << QAccessibleActionInterface::decreaseAction();
}

void SpinEditAccessible::doAction(const QString& actionName) {
  if (actionName == QAccessibleActionInterface::increaseAction())
    spinEdit()->step(1);
  else if (actionName == QAccessibleActionInterface::decreaseAction())
    spinEdit()->step(-1);
  else
    QAccessibleWidget::doAction(actionName);
}

// The text interface reads and moves the line edit's text, caret and
// selection, as Qt's own line edit interface does.

void SpinEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
  const QLineEdit* editor = spinEdit()->editor();
  // A line edit has one selection at most, so only index 0 can name one; otherwise both ends stay
  // 0.
  if (selectionIndex != 0 || !editor->hasSelectedText())
    return;
  *startOffset = editor->selectionStart();
  *endOffset = editor->selectionEnd();
}

int SpinEditAccessible::selectionCount() const {
  return spinEdit()->editor()->hasSelectedText() ? 1 : 0;
}

// Adding replaces the selection there was, because the line edit holds only one.
void SpinEditAccessible::addSelection(int startOffset, int endOffset) {
  setSelection(0, startOffset, endOffset);
}

void SpinEditAccessible::removeSelection(int selectionIndex) {
  if (selectionIndex == 0)
    spinEdit()->editor()->deselect();
}

void SpinEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
  // The line edit wants a start and a length: offsets 2 and 5 select 3 characters from 2. An end
  // before the start gives a negative length, which QLineEdit allows.
  if (selectionIndex == 0)
    spinEdit()->editor()->setSelection(startOffset, endOffset - startOffset);
}

int SpinEditAccessible::cursorPosition() const {
  return spinEdit()->editor()->cursorPosition();
}

void SpinEditAccessible::setCursorPosition(int position) {
  spinEdit()->editor()->setCursorPosition(position);
}

QString SpinEditAccessible::text(int startOffset, int endOffset) const {
  // Without this check, offsets 3 and 2 would give mid() the length -1, which means everything up
  // to the end.
  if (startOffset > endOffset)
    return {};
  return spinEdit()->text().mid(startOffset, endOffset - startOffset);
}

int SpinEditAccessible::resolved(int offset) const {
  return offset == -2 ? cursorPosition() : offset;
}

QString SpinEditAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const {
  // The base class finds the boundaries in the text it reads through text() and characterCount(),
  // once the caret's offset has been made a real position.
  return QAccessibleTextInterface::textBeforeOffset(resolved(offset), boundaryType, startOffset,
                                                    endOffset);
}

QString SpinEditAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const {
  return QAccessibleTextInterface::textAfterOffset(resolved(offset), boundaryType, startOffset,
                                                   endOffset);
}

QString SpinEditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const {
  return QAccessibleTextInterface::textAtOffset(resolved(offset), boundaryType, startOffset,
                                                endOffset);
}

int SpinEditAccessible::characterCount() const {
  return static_cast<int>(spinEdit()->text().size());
}

QRect SpinEditAccessible::characterRect(int offset) const {
  const QLineEdit* editor = spinEdit()->editor();
  const QString all = editor->text();
  // The offset just past the last character is a caret position but has no character, so it gets
  // an empty rectangle.
  if (offset < 0 || offset >= all.size())
    return {};
  // The caret's rectangle fixes where the text stands, scrolled or not; the
  // character lies as far from it as the text between them is wide.
  const QFontMetrics metrics(editor->font());
  const QRect caret = editor->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  const int caretAt = editor->cursorPosition();
  // With the caret at offset 3 and x = 50, and digits 8 px wide, character 1 of "1234" starts at
  // 50 + 8 - 24 = 34.
  const int left = caret.x() + metrics.horizontalAdvance(all.left(offset)) -
                   metrics.horizontalAdvance(all.left(caretAt));
  const QRect box(left, caret.y(), metrics.horizontalAdvance(all.mid(offset, 1)), caret.height());
  // The box is in the line edit's coordinates so far; assistive tools expect the screen's.
  return box.translated(editor->mapToGlobal(QPoint(0, 0)));
}

int SpinEditAccessible::offsetAtPoint(const QPoint& point) const {
  QLineEdit* editor = spinEdit()->editor();
  return editor->cursorPositionAt(editor->mapFromGlobal(point));
}

void SpinEditAccessible::scrollToSubstring(int startIndex, int endIndex) {
  QLineEdit* editor = spinEdit()->editor();
  // The line edit scrolls to keep its caret in view. The end is visited first, so that the start
  // is the one in view when both do not fit. The caret stays at `startIndex`, and a selection is
  // dropped.
  editor->setCursorPosition(endIndex);
  editor->setCursorPosition(startIndex);
}

QString SpinEditAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  // The text is plain: it has no attributes.
  *startOffset = *endOffset = offset;
  return {};
}

void SpinEditAccessible::deleteText(int startOffset, int endOffset) {
  writeText(spinEdit()->text().remove(startOffset, endOffset - startOffset));
}

void SpinEditAccessible::insertText(int offset, const QString& text) {
  writeText(spinEdit()->text().insert(offset, text));
}

void SpinEditAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
  writeText(spinEdit()->text().replace(startOffset, endOffset - startOffset, text));
}

void SpinEditAccessible::writeText(const QString& text) {
  // A text written with the focus in the field counts as typed until the
  // focus leaves. Written from elsewhere, no focus will leave the field to
  // hold it to the range, so it is held at once.
  SpinEdit* spin = spinEdit();
  spin->setText(text);
  if (!spin->editor()->hasFocus())
    spin->holdTypedValueToRange();
}

void announceSpinEditFocus(SpinEdit* spinEdit) {
  // The source is the spin edit, not the line edit that holds the keyboard focus, so the reader
  // lands on the spin box.
  send<QAccessibleEvent>(spinEdit, QAccessible::Focus);
}

void announceSpinEditText(SpinEdit* spinEdit, const QString& before, const QString& after,
                          bool byProgram) {
  // send() checks this too, but only after the two texts would have been compared for nothing.
  if (!QAccessible::isActive())
    return;
  if (byProgram) {
    send<QAccessibleTextUpdateEvent>(spinEdit, 0, before, after);
  } else {
    // The edited piece: what lies between the common start and the common
    // end of the two texts.
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype head = 0;
    while (head < shorter && before[head] == after[head])
      ++head;
    qsizetype tail = 0;
    // The tail stops where the head ended, so that no character counts twice. From "11" to "111"
    // the head is 2 and the tail must be 0, which leaves "1" inserted at 2; unbounded, the tail
    // would be 2 as well and the lengths below would turn negative.
    while (tail < shorter - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
      ++tail;
    // From "1234" to "1294" the head is 2 and the tail 1, so "3" is removed and "9" inserted, both
    // at 2.
    const QString removed = before.mid(head, before.size() - head - tail);
    const QString inserted = after.mid(head, after.size() - head - tail);
    // The removal goes first, so that the insertion's offset fits the text as the reader then
    // knows it.
    if (!removed.isEmpty())
      send<QAccessibleTextRemoveEvent>(spinEdit, static_cast<int>(head), removed);
    if (!inserted.isEmpty())
      send<QAccessibleTextInsertEvent>(spinEdit, static_cast<int>(head), inserted);
  }
  // Sent after either kind of text change, even when the number is the same, as from "5" to "05".
  send<QAccessibleValueChangeEvent>(spinEdit, spinEdit->value());
}

void announceSpinEditCaret(SpinEdit* spinEdit, int position) {
  send<QAccessibleTextCursorEvent>(spinEdit, position);
}

void announceSpinEditSelection(SpinEdit* spinEdit) {
  if (!QAccessible::isActive())
    return;
  // As the line edit tells it: -1 for both ends when nothing is selected.
  const QLineEdit* editor = spinEdit->editor();
  const bool any = editor->hasSelectedText();
  // Built here rather than through send(), because the caret has to be set on the event before it
  // goes out.
  QAccessibleTextSelectionEvent event(spinEdit, any ? editor->selectionStart() : -1,
                                      any ? editor->selectionEnd() : -1);
  // The event assumes the caret is at the selection's end; one extended to the left has it at the
  // start.
  event.setCursorPosition(editor->cursorPosition());
  QAccessible::updateAccessibility(&event);
}

}  // namespace toolkit
