// SPDX-License-Identifier: GPL-3.0-or-later
// The accessible interfaces of a table view: the table, its cells and its headers.
#pragma once

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

namespace toolkit {

class TableView;

// Role Table with the table interface. Its children are numbered as
// QTableView numbers them in its events, headers included whether shown or
// not: child (r + 1) * (columns + 1) + c + 1 is the cell in row r, column c;
// row -1 holds the column headers, column -1 the row headers, and child 0
// is the corner. The children's interfaces are made when asked for and
// dropped at every change of the model. While the view shows its rows'
// titles (its vertical header), the table interface counts them as its
// first column, so that a reader reading a whole row reads the title
// ("Порог") with it; the cells' column indices count it too.
class TableViewAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit TableViewAccessible(TableView* view);
  ~TableViewAccessible() override;

  void* interface_cast(QAccessible::InterfaceType t) override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;

  QAccessibleInterface* caption() const override;
  QAccessibleInterface* summary() const override;
  QAccessibleInterface* cellAt(int row, int column) const override;
  int columnCount() const override;
  int rowCount() const override;
  QString columnDescription(int column) const override;
  QString rowDescription(int row) const override;
  int selectedCellCount() const override;
  QList<QAccessibleInterface*> selectedCells() const override;
  int selectedColumnCount() const override;
  int selectedRowCount() const override;
  QList<int> selectedColumns() const override;
  QList<int> selectedRows() const override;
  bool isColumnSelected(int column) const override;
  bool isRowSelected(int row) const override;
  bool selectRow(int row) override;
  bool selectColumn(int column) override;
  bool unselectRow(int row) override;
  bool unselectColumn(int column) override;
  void modelChange(QAccessibleTableModelChangeEvent* event) override;

  // The interface of the cell at (`row`, `column`); -1 stands for the
  // headers' row or column. Null outside the table.
  QAccessibleInterface* cellInterface(int row, int column) const;

 private:
  TableView* view() const;
  void dropChildren();

  mutable QHash<int, QAccessible::Id> children_;
};

}  // namespace toolkit
