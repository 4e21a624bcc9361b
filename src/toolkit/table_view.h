// SPDX-License-Identifier: GPL-3.0-or-later
// A table view that a screen reader reads as a table, whatever part of it is scrolled into view.
#pragma once

#include <QTableView>

namespace toolkit {

// A QTableView whose accessible interface (TableViewAccessible) gives every
// cell its text, its column header and its row header (the model's vertical
// header: a row's title, or else its number), and tells a cell scrolled out
// of view as showing, so that a reader reading a whole row reads every cell.
// Entering the table by the keyboard tells the reader of its current cell
// after the table itself, so that the reader goes on to read that row.
class TableView : public QTableView {
  Q_OBJECT

 public:
  explicit TableView(QWidget* parent = nullptr);

 protected:
  void focusInEvent(QFocusEvent* event) override;

 private:
  void tellCurrentCell();
};

}  // namespace toolkit
