// SPDX-License-Identifier: GPL-3.0-or-later
// A table view to assistive tools: the table interface over its model, and one interface per cell
// and per header that names it, tells its place and its headers, and counts it as showing though
// it is scrolled out of view.
#include "toolkit/table_view_accessible.h"

#include <QHeaderView>
#include <QItemSelectionModel>

#include "toolkit/table_view.h"

namespace toolkit {

namespace {

// 1 when the view shows its rows' titles: the table interface then has them
// as its first column, so that a reader reading a row reads its title too.
int titleColumns(const TableView& view) {
  // isHidden() tells whether the header itself was hidden, not whether it is on the screen now, so
  // the column numbers do not shift when the whole window is hidden.
  return view.verticalHeader()->isHidden() ? 0 : 1;
}

int modelColumns(const TableView& view) {
  return view.model() ? view.model()->columnCount(view.rootIndex()) : 0;
}

// A cell (row and column from 0), a column header (row -1), a row header
// (column -1) or the corner (both -1).
class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  // The place is fixed for the object's life. After a change of the model, dropChildren() discards
  // the cell rather than renumbering it.
  CellAccessible(TableView* view, int row, int column) : view_(view), row_(row), column_(column) {}

  bool isValid() const override {
    if (!view_ || !view_->model())
      return false;
    const QAbstractItemModel* model = view_->model();
    // Only the upper bounds are checked, so -1 passes and headers are valid too. A column header
    // stays valid in a table without rows, since -1 < 0.
    return row_ < model->rowCount(view_->rootIndex()) &&
           column_ < model->columnCount(view_->rootIndex());
  }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    return view_ && view_->window() ? view_->window()->windowHandle() : nullptr;
  }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(view_.data());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  QAccessible::Role role() const override {
    if (row_ < 0 && column_ >= 0)
      return QAccessible::ColumnHeader;
    if (column_ < 0 && row_ >= 0)
      return QAccessible::RowHeader;
    // The two tests above took the headers, so a negative row here means the corner.
    if (row_ < 0)
      return QAccessible::Pane;
    return QAccessible::Cell;
  }

  QString text(QAccessible::Text t) const override {
    if (!isValid())
      return {};
    const QAbstractItemModel* model = view_->model();
    switch (t) {
      case QAccessible::Name:
        // Header names come from the model, not from the header views, so a row has its title here
        // even when the vertical header is hidden.
        if (row_ < 0 && column_ >= 0)
          return model->headerData(column_, Qt::Horizontal).toString();
        if (column_ < 0 && row_ >= 0)
          return model->headerData(row_, Qt::Vertical).toString();
        if (row_ >= 0)
          return modelIndex().data(Qt::DisplayRole).toString();
        return {};
      case QAccessible::Description:
        if (row_ >= 0 && column_ >= 0)
          return modelIndex().data(Qt::ToolTipRole).toString();
        return {};
      default:
        return {};
    }
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    if (!isValid())
      return {};
    QRect local;
    // `area` must be the widget in whose coordinates `local` is given: the viewport for cells, the
    // header view itself for headers.
    const QWidget* area = view_->viewport();
    if (row_ >= 0 && column_ >= 0) {
      local = view_->visualRect(modelIndex());
    } else if (row_ < 0 && column_ >= 0) {
      const QHeaderView* h = view_->horizontalHeader();
      area = h;
      // sectionViewportPosition() counts the scrolling in, so a section scrolled off to the left
      // has a negative x.
      local = QRect(h->sectionViewportPosition(column_), 0, h->sectionSize(column_), h->height());
    } else if (column_ < 0 && row_ >= 0) {
      const QHeaderView* h = view_->verticalHeader();
      area = h;
      local = QRect(0, h->sectionViewportPosition(row_), h->width(), h->sectionSize(row_));
    }
    // The corner leaves `local` unset, and a section of size 0 makes it invalid; both give an
    // empty rectangle.
    return local.isValid() ? QRect(area->mapToGlobal(local.topLeft()), local.size()) : QRect();
  }

  QAccessible::State state() const override {
    QAccessible::State s;
    if (!isValid()) {
      s.invalid = true;
      return s;
    }
    // Scrolled out of view or not, a cell of a table on the screen is
    // showing: a reader reads a whole row only from the cells that show.
    s.invisible = !view_->isVisible();
    // Headers and the corner stop here: they are neither selectable nor focusable, and
    // modelIndex() needs a real row and column.
    if (row_ < 0 || column_ < 0)
      return s;
    s.selectable = true;
    s.focusable = true;
    s.selected = view_->selectionModel() && view_->selectionModel()->isSelected(modelIndex());
    // The keyboard focus sits in the table, so its current cell is the one told as focused.
    s.focused = view_->hasFocus() && view_->currentIndex() == modelIndex();
    if (view_->selectionMode() == QAbstractItemView::ExtendedSelection ||
        view_->selectionMode() == QAbstractItemView::MultiSelection)
      s.multiSelectable = true;
    return s;
  }

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TableCellInterface)
      return static_cast<QAccessibleTableCellInterface*>(this);
    return nullptr;
  }

  bool isSelected() const override { return state().selected; }
  QList<QAccessibleInterface*> columnHeaderCells() const override {
    return headerCell(-1, column_);
  }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return headerCell(row_, -1); }
  // Counted as the table interface counts: with titles shown, model column 0 is column 1 and a row
  // header (-1) is column 0. Rows need no such shift, as column headers are not a row of the table
  // interface.
  int columnIndex() const override { return view_ ? column_ + titleColumns(*view_) : column_; }
  int rowIndex() const override { return row_; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

  int row() const { return row_; }
  int column() const { return column_; }

 private:
  // Needs a view with a model and a row and column from 0 up; callers check this first.
  QModelIndex modelIndex() const {
    return view_->model()->index(row_, column_, view_->rootIndex());
  }

  // The header of this cell at (row, column), when this is a cell and the
  // header has a text.
  QList<QAccessibleInterface*> headerCell(int row, int column) const {
    if (row_ < 0 || column_ < 0 || !isValid())
      return {};
    // The cast relies on the accessible factory, which TableView's constructor installs, giving
    // every TableView a TableViewAccessible.
    auto* table = static_cast<TableViewAccessible*>(parent());
    QAccessibleInterface* header = table ? table->cellInterface(row, column) : nullptr;
    if (header == nullptr || header->text(QAccessible::Name).isEmpty())
      return {};
    return {header};
  }

  QPointer<TableView> view_;
  int row_;
  int column_;
};

}  // namespace

TableViewAccessible::TableViewAccessible(TableView* view)
    : QAccessibleWidget(view, QAccessible::Table) {}

TableViewAccessible::~TableViewAccessible() {
  dropChildren();
}

TableView* TableViewAccessible::view() const {
  return static_cast<TableView*>(widget());
}

void TableViewAccessible::dropChildren() {
  // Qt's registry owns the cells and `children_` holds only their ids, so deleting by id destroys
  // them. Pointers handed out earlier are dead after this.
  for (QAccessible::Id id : std::as_const(children_))
    QAccessible::deleteAccessibleInterface(id);
  // Without this, cellInterface() would look up ids that no longer exist instead of making new
  // cells.
  children_.clear();
}

void* TableViewAccessible::interface_cast(QAccessible::InterfaceType t) {
  if (t == QAccessible::TableInterface)
    return static_cast<QAccessibleTableInterface*>(this);
  return QAccessibleWidget::interface_cast(t);
}

int TableViewAccessible::rowCount() const {
  const QAbstractItemModel* model = view()->model();
  return model ? model->rowCount(view()->rootIndex()) : 0;
}

int TableViewAccessible::columnCount() const {
  return modelColumns(*view()) + titleColumns(*view());
}

// Children form a grid with one header row and one header column, counted even when the titles are
// hidden, unlike columnCount(). With 3 rows and 4 columns there are 4 * 5 = 20.
// TableView::tellCurrentCell() uses the same numbering.
int TableViewAccessible::childCount() const {
  return (rowCount() + 1) * (modelColumns(*view()) + 1);
}

QAccessibleInterface* TableViewAccessible::cellInterface(int row, int column) const {
  const int columns = modelColumns(*view());
  if (row < -1 || column < -1 || row >= rowCount() || column >= columns)
    return nullptr;
  // With 4 columns, cell (1, 2) is 2 * 5 + 2 + 1 = 13; the corner is 0, the column headers 1 to 4
  // and the first row header 5.
  const int index = (row + 1) * (columns + 1) + column + 1;
  const auto found = children_.constFind(index);
  // A cell is made once and then reused, so a reader asking again gets the same object.
  if (found != children_.constEnd())
    return QAccessible::accessibleInterface(found.value());
  auto* cell = new CellAccessible(view(), row, column);
  // Registering hands the cell over to Qt, which keeps it until dropChildren() deletes it by this
  // id.
  children_.insert(index, QAccessible::registerAccessibleInterface(cell));
  return cell;
}

QAccessibleInterface* TableViewAccessible::child(int index) const {
  const int columns = modelColumns(*view()) + 1;
  if (index < 0 || index >= childCount())
    return nullptr;
  // Undoes the numbering of cellInterface(): with 4 columns, 13 / 5 - 1 is row 1 and 13 % 5 - 1 is
  // column 2.
  return cellInterface(index / columns - 1, index % columns - 1);
}

int TableViewAccessible::indexOfChild(const QAccessibleInterface* child) const {
  if (child == nullptr || child->parent() != this)
    return -1;
  // The role and text do not tell the place; only a CellAccessible knows its row and column.
  const auto* cell = dynamic_cast<const CellAccessible*>(child);
  if (cell == nullptr)
    return -1;
  return (cell->row() + 1) * (modelColumns(*view()) + 1) + cell->column() + 1;
}

QAccessibleInterface* TableViewAccessible::childAt(int x, int y) const {
  // indexAt() wants viewport coordinates. The lookup finds cells only: a point below the last row
  // or right of the last column gives null.
  const QPoint at = view()->viewport()->mapFromGlobal(QPoint(x, y));
  const QModelIndex index = view()->indexAt(at);
  return index.isValid() ? cellInterface(index.row(), index.column()) : nullptr;
}

QAccessibleInterface* TableViewAccessible::caption() const {
  return nullptr;
}

QAccessibleInterface* TableViewAccessible::summary() const {
  return nullptr;
}

QAccessibleInterface* TableViewAccessible::cellAt(int row, int column) const {
  // cellInterface() accepts -1 for headers, so negative numbers are refused here. With titles
  // shown, column 0 becomes -1 below and gives the row header.
  if (row < 0 || column < 0)
    return nullptr;
  return cellInterface(row, column - titleColumns(*view()));
}

QString TableViewAccessible::columnDescription(int column) const {
  const QAbstractItemModel* model = view()->model();
  column -= titleColumns(*view());
  // The title column becomes -1 here and gets an empty description.
  return model && column >= 0 ? model->headerData(column, Qt::Horizontal).toString() : QString();
}

QString TableViewAccessible::rowDescription(int row) const {
  const QAbstractItemModel* model = view()->model();
  return model ? model->headerData(row, Qt::Vertical).toString() : QString();
}

int TableViewAccessible::selectedCellCount() const {
  return view()->selectionModel() ? view()->selectionModel()->selectedIndexes().size() : 0;
}

QList<QAccessibleInterface*> TableViewAccessible::selectedCells() const {
  QList<QAccessibleInterface*> cells;
  if (view()->selectionModel() == nullptr)
    return cells;
  // The selection model lists cells only, so a selected row does not bring its header along.
  for (const QModelIndex& index : view()->selectionModel()->selectedIndexes())
    cells << cellInterface(index.row(), index.column());
  return cells;
}

int TableViewAccessible::selectedColumnCount() const {
  return static_cast<int>(selectedColumns().size());
}

int TableViewAccessible::selectedRowCount() const {
  return static_cast<int>(selectedRows().size());
}

QList<int> TableViewAccessible::selectedColumns() const {
  QList<int> columns;
  if (view()->selectionModel() == nullptr)
    return columns;
  // Lists the columns selected in full, not those with a few selected cells, then shifts them to
  // the table interface's numbers.
  for (const QModelIndex& index : view()->selectionModel()->selectedColumns())
    columns << index.column() + titleColumns(*view());
  return columns;
}

QList<int> TableViewAccessible::selectedRows() const {
  QList<int> rows;
  if (view()->selectionModel() == nullptr)
    return rows;
  for (const QModelIndex& index : view()->selectionModel()->selectedRows())
    rows << index.row();
  return rows;
}

bool TableViewAccessible::isColumnSelected(int column) const {
  // The title column becomes -1, which the check below turns into "not selected".
  column -= titleColumns(*view());
  return view()->selectionModel() && column >= 0 &&
         view()->selectionModel()->isColumnSelected(column, view()->rootIndex());
}

bool TableViewAccessible::isRowSelected(int row) const {
  return view()->selectionModel() &&
         view()->selectionModel()->isRowSelected(row, view()->rootIndex());
}

bool TableViewAccessible::selectRow(int row) {
  if (row < 0 || row >= rowCount())
    return false;
  view()->selectRow(row);
  return true;
}

bool TableViewAccessible::selectColumn(int column) {
  // From here on `column` is the model's; the title column becomes -1 and is refused, as there is
  // nothing in the view to select for it.
  column -= titleColumns(*view());
  if (column < 0 || column >= modelColumns(*view()))
    return false;
  view()->selectColumn(column);
  return true;
}

bool TableViewAccessible::unselectRow(int row) {
  if (view()->selectionModel() == nullptr || row < 0 || row >= rowCount())
    return false;
  // Any cell of the row would do: the Rows flag widens the deselection to the whole row.
  const QModelIndex index = view()->model()->index(row, 0, view()->rootIndex());
  view()->selectionModel()->select(index,
                                   QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
  return true;
}

bool TableViewAccessible::unselectColumn(int column) {
  column -= titleColumns(*view());
  if (view()->selectionModel() == nullptr || column < 0 || column >= modelColumns(*view()))
    return false;
  // Row 0 stands for the column, which the Columns flag widens to every row.
  const QModelIndex index = view()->model()->index(0, column, view()->rootIndex());
  view()->selectionModel()->select(index,
                                   QItemSelectionModel::Deselect | QItemSelectionModel::Columns);
  return true;
}

// The number of columns is part of each index: with a fifth column added, cell (1, 2) moves from
// 13 to 2 * 6 + 3 = 15. So the event's details are not looked at; all cells go, and new ones are
// made when asked for.
void TableViewAccessible::modelChange(QAccessibleTableModelChangeEvent*) {
  // Every numbering of the children may have changed.
  dropChildren();
}

}  // namespace toolkit
