// SPDX-License-Identifier: GPL-3.0-or-later
// The radio group's buttons, its one tab stop and its click on a change of selection.
#include "toolkit/radio_group.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QRadioButton>
#include <QResizeEvent>
#include <algorithm>

namespace toolkit {

namespace {
constexpr int kMargin = 8;  // from the frame to the items, in pixels
}  // namespace

RadioGroup::RadioGroup(const QString& title, const QStringList& items, QWidget* parent)
    : QGroupBox(title, parent), group_(new QButtonGroup(this)) {
  for (const QString& text : items) {
    auto* button = new QRadioButton(text, this);
    group_->addButton(button, static_cast<int>(buttons_.size()));
    button->installEventFilter(this);
    buttons_.append(button);
  }
  // The group itself is the tab stop and hands the focus on to one item.
  setFocusPolicy(Qt::TabFocus);
  connect(group_, &QButtonGroup::idClicked, this, &RadioGroup::userSelected);
  updateTabStop();
  arrangeItems();
}

RadioGroup::~RadioGroup() = default;

QRadioButton* RadioGroup::item(int index) const {
  return buttons_.value(index);
}

void RadioGroup::setItemIndex(int index) {
  select(index >= 0 && index < count() ? index : -1);
}

void RadioGroup::select(int index) {
  if (index < 0) {
    // An exclusive group never unchecks its last checked button by itself.
    group_->setExclusive(false);
    for (QRadioButton* button : buttons_)
      button->setChecked(false);
    group_->setExclusive(true);
  } else {
    buttons_[index]->setChecked(true);
  }
  index_ = index;
  updateTabStop();
}

void RadioGroup::userSelected(int index) {
  if (index == index_)
    return;
  select(index);
  emit clicked();
}

void RadioGroup::updateTabStop() {
  QRadioButton* stop = item(index_ >= 0 ? index_ : 0);
  for (QRadioButton* button : buttons_)
    button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
  setFocusProxy(stop);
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
  userSelected(to);
  return true;
}

}  // namespace toolkit
