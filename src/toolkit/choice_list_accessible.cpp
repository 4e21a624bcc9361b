// SPDX-License-Identifier: GPL-3.0-or-later
// A choice list to assistive tools: its name, and its current choice as the text of its one child.
#include "toolkit/choice_list_accessible.h"

#include <QAbstractItemView>
#include <QPointer>
#include <algorithm>

#include "toolkit/choice_list.h"

namespace toolkit {

namespace {

// The current choice as read-only text, the one child of the list.
class ChoiceTextAccessible : public QAccessibleInterface, public QAccessibleTextInterface {
 public:
  // Holds the list weakly: the pointer turns null when the list is destroyed. The methods that use
  // it test for that or pass the null on, so a text that outlives its list reports itself invalid
  // and empty.
  explicit ChoiceTextAccessible(ChoiceList* list) : list_(list) {}

  bool isValid() const override { return !list_.isNull(); }
  // No QObject stands behind this text, so events about it are built from the interface itself, as
  // ChoiceList::tellChoice does.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    return list_ && list_->window() ? list_->window()->windowHandle() : nullptr;
  }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(list_.data());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessible::Role role() const override { return QAccessible::EditableText; }
  QString text(QAccessible::Text t) const override {
    // Name and value are both the choice, so a reader that asks for either gets it.
    return t == QAccessible::Name || t == QAccessible::Value ? choice() : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    // The text has no geometry of its own and takes the whole list's area, in screen coordinates.
    return list_ ? QRect(list_->mapToGlobal(QPoint(0, 0)), list_->size()) : QRect();
  }
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!list_) {
      s.invalid = true;
      return s;
    }
    s.invisible = !list_->isVisible();
    s.disabled = !list_->isEnabled();
    // Editable goes with the role of an entry; readOnly goes with the setters here, which do
    // nothing.
    s.editable = true;
    s.readOnly = true;
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    // The cast is needed because the text interface is the second base: its address differs from
    // that of this object, and a void pointer carries no type to correct it by.
    return t == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
  }

  void selection(int, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
  }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  // A negative end means the end of the text. Clamping the end from startOffset up keeps the
  // length from going negative: with five characters, (2, 9) gives the last three, (1, -1) the
  // last four and (4, 1) nothing.
  QString text(int startOffset, int endOffset) const override {
    const QString all = choice();
    const int size = static_cast<int>(all.size());
    startOffset = std::clamp(startOffset, 0, size);
    endOffset = endOffset < 0 ? size : std::clamp(endOffset, startOffset, size);
    return all.mid(startOffset, endOffset - startOffset);
  }
  // One line: whatever the boundary, the text at an offset is all of it,
  // with nothing before or after.
  QString textAtOffset(int, QAccessible::TextBoundaryType, int* startOffset,
                       int* endOffset) const override {
    *startOffset = 0;
    *endOffset = characterCount();
    return choice();
  }
  QString textBeforeOffset(int, QAccessible::TextBoundaryType, int* startOffset,
                           int* endOffset) const override {
    *startOffset = *endOffset = -1;
    // Offsets of -1 with an empty string say that there is no such text.
    return {};
  }
  QString textAfterOffset(int, QAccessible::TextBoundaryType, int* startOffset,
                          int* endOffset) const override {
    *startOffset = *endOffset = -1;
    return {};
  }
  int characterCount() const override { return static_cast<int>(choice().size()); }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
  }

 private:
  // Read from the list at each call, so no copy here can fall behind the choice.
  QString choice() const { return list_ ? list_->currentText() : QString(); }

  QPointer<ChoiceList> list_;
};

}  // namespace

// Registering hands the text to Qt's accessibility cache, which owns it from then on; only its id
// is kept here.
ChoiceListAccessible::ChoiceListAccessible(ChoiceList* list)
    : QAccessibleWidget(list, QAccessible::ComboBox),
      text_(QAccessible::registerAccessibleInterface(new ChoiceTextAccessible(list))) {}

ChoiceListAccessible::~ChoiceListAccessible() {
  // The cache would otherwise keep the text after its parent interface is gone.
  QAccessible::deleteAccessibleInterface(text_);
}

QString ChoiceListAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Value)
    return static_cast<const ChoiceList*>(widget())->currentText();
  return QAccessibleWidget::text(t);
}

QAccessibleInterface* ChoiceListAccessible::child(int index) const {
  // Looked up by id, so a text already dropped from the cache gives null, which tellChoice checks
  // for.
  return index == 0 ? QAccessible::accessibleInterface(text_) : nullptr;
}

int ChoiceListAccessible::indexOfChild(const QAccessibleInterface* child) const {
  // Without the null test, a null child would match a failed lookup and be reported as index 0.
  return child != nullptr && child == QAccessible::accessibleInterface(text_) ? 0 : -1;
}

}  // namespace toolkit
