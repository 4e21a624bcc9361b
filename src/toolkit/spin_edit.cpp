// SPDX-License-Identifier: GPL-3.0-or-later
// The spin edit's reading of its text, its key filter, its buttons and its hold to the range.
#include "toolkit/spin_edit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QScopedValueRollback>
#include <QStyle>
#include <QToolButton>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include "spin_rules/spin_rules.h"
#include "toolkit/accessibility.h"
#include "toolkit/spin_edit_accessible.h"

namespace toolkit {

namespace {

constexpr int kButtonWidth = 16;  // in pixels

// The text as the spin edit's rules read it.
std::u16string_view utf16(const QString& text) {
  return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

QToolButton* makeButton(QWidget* parent, Qt::ArrowType arrow) {
  auto* button = new QToolButton(parent);
  button->setArrowType(arrow);
  button->setFocusPolicy(Qt::NoFocus);
  button->setAutoRepeat(true);
  button->setAutoRepeatDelay(SpinEdit::kRepeatDelayMs);
  button->setAutoRepeatInterval(SpinEdit::kRepeatIntervalMs);
  return button;
}

}  // namespace

SpinEdit::SpinEdit(QWidget* parent)
    : QWidget(parent),
      editor_(new QLineEdit(this)),
      up_(makeButton(this, Qt::UpArrow)),
      down_(makeButton(this, Qt::DownArrow)) {
  installAccessibility();
  editor_->setText(QStringLiteral("0"));
  shownText_ = editor_->text();
  editor_->setTextMargins(0, 0, kButtonWidth, 0);
  editor_->installEventFilter(this);
  setFocusPolicy(editor_->focusPolicy());
  setFocusProxy(editor_);
  up_->raise();
  down_->raise();

  // Connected after the initial text is in place, so that building a spin
  // edit fires nothing.
  connect(editor_, &QLineEdit::textChanged, this, &SpinEdit::editorTextChanged);
  // The line edit is no accessible object of its own: this spin edit tells
  // the reader of its caret and selection.
  connect(editor_, &QLineEdit::cursorPositionChanged, this,
          [this](int /*before*/, int after) { announceSpinEditCaret(this, after); });
  connect(editor_, &QLineEdit::selectionChanged, this, [this] {
    if (editor_->hasFocus())
      announceSpinEditSelection(this);
  });
  // Pressing an arrow puts the focus in this spin edit, as a click on its
  // text would, so a spin edit left by it holds its typed value to its range.
  for (QToolButton* button : {up_, down_}) {
    connect(button, &QToolButton::pressed, this,
            [this] { editor_->setFocus(Qt::MouseFocusReason); });
  }
  connect(up_, &QToolButton::clicked, this, [this] { step(1); });
  connect(down_, &QToolButton::clicked, this, [this] { step(-1); });
  layoutButtons();
}

SpinEdit::~SpinEdit() = default;

void SpinEdit::setRange(int minimum, int maximum) {
  minimum_ = minimum;
  maximum_ = std::max(minimum, maximum);
}

void SpinEdit::setMinimum(int minimum) {
  setRange(minimum, std::max(minimum, maximum_));
}

void SpinEdit::setMaximum(int maximum) {
  setRange(std::min(minimum_, maximum), maximum);
}

int SpinEdit::value() const {
  return spin_rules::valueOf(utf16(editor_->text()), {minimum_, maximum_});
}

void SpinEdit::setValue(int value) {
  setText(QString::number(spin_rules::heldToRange(value, {minimum_, maximum_})));
}

QString SpinEdit::text() const {
  return editor_->text();
}

void SpinEdit::setText(const QString& text) {
  const QScopedValueRollback<bool> writing(writing_, true);
  editor_->setText(text);
}

void SpinEdit::editorTextChanged(const QString& text) {
  const QString before = std::exchange(shownText_, text);
  announceSpinEditText(this, before, text, writing_);
  emit changed();
}

void SpinEdit::step(int delta) {
  setValue(spin_rules::stepped(utf16(editor_->text()), delta, {minimum_, maximum_}));
}

QSize SpinEdit::sizeHint() const {
  return editor_->sizeHint() + QSize(kButtonWidth, 0);
}

QSize SpinEdit::minimumSizeHint() const {
  return editor_->minimumSizeHint() + QSize(kButtonWidth, 0);
}

bool SpinEdit::eventFilter(QObject* watched, QEvent* event) {
  if (watched != editor_)
    return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::KeyPress:
      return filterKey(static_cast<QKeyEvent*>(event));
    case QEvent::InputMethod: {
      const auto* input = static_cast<QInputMethodEvent*>(event);
      if (!acceptsTyped(input->commitString())) {
        refuse();
        return true;
      }
      break;
    }
    case QEvent::FocusIn:
      // The focus sits in the line edit; the reader is told it is here.
      announceSpinEditFocus(this);
      break;
    case QEvent::FocusOut: {
      // Only a move of the focus to another control leaves the spin edit;
      // switching windows or opening a context menu does not.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        holdTypedValueToRange();
      break;
    }
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

bool SpinEdit::filterKey(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
      step(1);
      return true;
    case Qt::Key_Down:
      step(-1);
      return true;
    case Qt::Key_PageUp:
      step(pageStep_);
      return true;
    case Qt::Key_PageDown:
      step(-pageStep_);
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      refuse();
      return true;
    default:
      break;
  }
  // Pasting is no typing: pasted text is not filtered. Nor are Ctrl and
  // Ctrl+Shift chords, shortcuts for which the edit inserts nothing.
  const Qt::KeyboardModifiers chord =
      event->modifiers() &
      (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
  if (event->matches(QKeySequence::Paste) || chord == Qt::ControlModifier ||
      chord == (Qt::ControlModifier | Qt::ShiftModifier))
    return false;
  // Any other key types the character it carries, Alt and AltGr chords
  // included.
  if (!acceptsTyped(event->text())) {
    refuse();
    return true;
  }
  return false;
}

bool SpinEdit::acceptsTyped(const QString& typed) const {
  return spin_rules::acceptsTyped(utf16(typed), utf16(QLocale().decimalPoint()));
}

void SpinEdit::refuse() {
  QApplication::beep();
  emit refused();
}

void SpinEdit::holdTypedValueToRange() {
  if (const auto held = spin_rules::valueOnLeaving(utf16(editor_->text()), {minimum_, maximum_}))
    setValue(*held);
}

void SpinEdit::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  layoutButtons();
}

void SpinEdit::layoutButtons() {
  editor_->setGeometry(rect());
  // The buttons stand inside the edit's frame, at its right edge, one above
  // the other.
  const int frame = editor_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, editor_);
  const int inner = std::max(height() - 2 * frame, 2);
  const int left = width() - frame - kButtonWidth;
  up_->setGeometry(left, frame, kButtonWidth, inner / 2);
  down_->setGeometry(left, frame + inner / 2, kButtonWidth, inner - inner / 2);
}

}  // namespace toolkit
