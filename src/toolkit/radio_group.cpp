// SPDX-License-Identifier: GPL-3.0-or-later
// The radio group's buttons, its one tab stop and its signal on every change of selection.
#include "toolkit/radio_group.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QRadioButton>
#include <QResizeEvent>
#include <algorithm>

#include "toolkit/group_frame_style.h"

namespace toolkit {

namespace {
constexpr int kMargin = 8;  // from the frame to the items, in pixels
}  // namespace

RadioGroup::RadioGroup(const QString& title, const QStringList& items, QWidget* parent)
    : QGroupBox(title, parent), group_(new QButtonGroup(this)) {
  // The application's style, with the frame drawn without loading every
  // image format plugin.
  auto* style = new GroupFrameStyle;
  style->setParent(this);
  setStyle(style);
  for (const QString& text : items) {
    auto* button = new QRadioButton(text, this);
    group_->addButton(button, static_cast<int>(buttons_.size()));
    button->installEventFilter(this);
    buttons_.append(button);
  }
  // The group itself is the tab stop and hands the focus on to its items.
  // The proxy is set once: setting it again moves the group in its window's
  // focus chain to wherever its first child stands there, away from the
  // place the window gave it. Which item Tab reaches is then a matter of
  // the items' focus policies alone (updateTabStop).
  setFocusPolicy(Qt::TabFocus);
  if (!buttons_.isEmpty())
    setFocusProxy(buttons_.first());
  // Every way of checking an item ends in its toggled signal: a click, Space,
  // setChecked(), an assistive tool's toggle action.
  connect(group_, &QButtonGroup::idToggled, this, &RadioGroup::itemToggled);
  updateTabStop();
  arrangeItems();
}

RadioGroup::~RadioGroup() = default;

QRadioButton* RadioGroup::item(int index) const {
  return buttons_.value(index);
}

void RadioGroup::setItemIndex(int index) {
  if (index >= 0 && index < count())
    buttons_[index]->setChecked(true);
  else
    clearSelection();
}

void RadioGroup::itemToggled(int index, bool checked) {
  // Moving the selection unchecks the old item before it checks the new one;
  // only the check of the new one is a change.
  if (!checked || index == index_)
    return;
  index_ = index;
  updateTabStop();
  emit changed();
}

void RadioGroup::clearSelection() {
  if (index_ < 0)
    return;
  // An exclusive group never unchecks its last checked button by itself.
  group_->setExclusive(false);
  for (QRadioButton* button : buttons_)
    button->setChecked(false);
  group_->setExclusive(true);
  index_ = -1;
  updateTabStop();
  emit changed();
}

void RadioGroup::updateTabStop() {
  QRadioButton* stop = item(index_ >= 0 ? index_ : 0);
  for (QRadioButton* button : buttons_)
    button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  arrangeItems();
}

void RadioGroup::changeEvent(QEvent* event) {
  QGroupBox::changeEvent(event);
  if (event->type() == QEvent::FontChange)
    arrangeItems();
}

void RadioGroup::arrangeItems() {
  // The items share the height below the title in equal rows, each item
  // centred in its row, whatever the group's size.
  if (buttons_.isEmpty())
    return;
  const int top = fontMetrics().height() + kMargin / 2;
  const int rowHeight = std::max(height() - top - kMargin / 2, 0) / count();
  const int width = std::max(this->width() - 2 * kMargin, 0);
  for (int i = 0; i < count(); ++i) {
    QRadioButton* button = buttons_[i];
    const int h = std::min(button->sizeHint().height(), std::max(rowHeight, 1));
    button->setGeometry(kMargin, top + i * rowHeight + (rowHeight - h) / 2, width, h);
  }
}

bool RadioGroup::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress)
    return QGroupBox::eventFilter(watched, event);
  const int from = static_cast<int>(buttons_.indexOf(watched));
  if (from < 0)
    return QGroupBox::eventFilter(watched, event);
  // The arrow keys move the selection to the neighbouring item, wrapping
  // round at either end, as a click on that item would.
  int to = from;
  switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
      to = (from + count() - 1) % count();
      break;
    case Qt::Key_Down:
    case Qt::Key_Right:
      to = (from + 1) % count();
      break;
    default:
      return QGroupBox::eventFilter(watched, event);
  }
  buttons_[to]->setFocus(Qt::TabFocusReason);
  setItemIndex(to);
  return true;
}

}  // namespace toolkit
