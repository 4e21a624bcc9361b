// SPDX-License-Identifier: GPL-3.0-or-later
// The radio group: a titled frame with its items in one column as radio buttons.
#pragma once

#include <QGroupBox>
#include <QList>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

namespace toolkit {

// changed() fires after the selection has moved to another item, whatever
// moved it: a click, the arrow keys or Space, an assistive tool's toggle of
// an item, setChecked() on an item or setItemIndex(). Clicking the selected
// item fires nothing, and neither does setting the index it already has; a
// window that connects to changed() after setting its first index thus sees
// only the changes made from then on. itemIndex() always names the checked
// item.
//
// The group is one tab stop: Tab and Shift+Tab land on the selected item
// (the first when none is) and leave the group from there. The group's place
// in its window's focus chain is set once, as the window orders it, and a
// change of selection never moves it.
class RadioGroup : public QGroupBox {
  Q_OBJECT

 public:
  RadioGroup(const QString& title, const QStringList& items, QWidget* parent = nullptr);
  ~RadioGroup() override;

  // The selected item, or -1 when none is.
  int itemIndex() const { return index_; }
  // Selects item `index` (-1 for none), firing changed() when that moves
  // the selection.
  void setItemIndex(int index);

  int count() const { return static_cast<int>(buttons_.size()); }
  QRadioButton* item(int index) const;

 signals:
  void changed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void itemToggled(int index, bool checked);
  void clearSelection();
  void updateTabStop();
  void arrangeItems();

  QButtonGroup* group_;
  QList<QRadioButton*> buttons_;
  int index_ = -1;
};

}  // namespace toolkit
