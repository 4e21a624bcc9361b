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
#include <limits>
#include <optional>
#include <utility>

#include "toolkit/accessibility.h"
#include "toolkit/spin_edit_accessible.h"

namespace toolkit {

namespace {

constexpr int kButtonWidth = 16;  // in pixels

// The text as a signed decimal 32-bit integer: an optional sign, then one
// digit or more, nothing else. Leading zeros are allowed.
std::optional<int> readInteger(const QString& text) {
  qsizetype i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
    negative = text[i] == u'-';
    ++i;
  }
  if (i == text.size())
    return std::nullopt;
  // The magnitude may reach 2^31 for a negative number.
  const std::int64_t limit = std::int64_t{std::numeric_limits<int>::max()} + (negative ? 1 : 0);
  std::int64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (c < u'0' || c > u'9')
      return std::nullopt;
    magnitude = magnitude * 10 + (c - u'0');
    if (magnitude > limit)
      return std::nullopt;
  }
  return static_cast<int>(negative ? -magnitude : magnitude);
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
  return readInteger(editor_->text()).value_or(minimum_);
}

void SpinEdit::setValue(int value) {
  setText(QString::number(std::clamp(value, minimum_, maximum_)));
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
  const std::int64_t target = std::int64_t{value()} + delta;
  setValue(static_cast<int>(std::clamp<std::int64_t>(target, minimum_, maximum_)));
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
  const QString separator = QLocale().decimalPoint();
  return std::all_of(typed.begin(), typed.end(), [&separator](QChar c) {
    return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || separator.contains(c) ||
           c.category() == QChar::Other_Control;
  });
}

void SpinEdit::refuse() {
  QApplication::beep();
  emit refused();
}

void SpinEdit::holdTypedValueToRange() {
  const std::optional<int> typed = readInteger(editor_->text());
  if (typed && (*typed < minimum_ || *typed > maximum_))
    setValue(*typed);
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
