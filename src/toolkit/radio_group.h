// SPDX-License-Identifier: GPL-3.0-or-later
// The radio group: a titled frame with its items in one column as radio buttons.
#pragma once

#include <QGroupBox>
#include <QList>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

namespace toolkit {

// clicked() fires after the user has moved the selection to another item,
// by the mouse or the arrow keys; clicking the selected item fires nothing,
// and neither does setItemIndex(). The group is one tab stop: Tab lands on
// the selected item (the first when none is).
class RadioGroup : public QGroupBox {
  Q_OBJECT

 public:
  RadioGroup(const QString& title, const QStringList& items, QWidget* parent = nullptr);
  ~RadioGroup() override;

  // The selected item, or -1 when none is.
  int itemIndex() const { return index_; }
  // Selects item `index` (-1 for none) without firing clicked().
  void setItemIndex(int index);

  int count() const { return static_cast<int>(buttons_.size()); }
  QRadioButton* item(int index) const;

 signals:
  void clicked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void select(int index);
  void userSelected(int index);
  void updateTabStop();
  void arrangeItems();

  QButtonGroup* group_;
  QList<QRadioButton*> buttons_;
  int index_ = -1;
};

}  // namespace toolkit
