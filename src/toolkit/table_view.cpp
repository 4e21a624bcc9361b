// SPDX-License-Identifier: GPL-3.0-or-later
// The table view: it makes sure its accessible interface is ours.
#include "toolkit/table_view.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QTimer>

#include "toolkit/accessible_factory.h"

namespace toolkit {

TableView::TableView(QWidget* parent) : QTableView(parent) {
  installAccessibleFactory();
}

void TableView::focusInEvent(QFocusEvent* event) {
  QTableView::focusInEvent(event);
  // The widget's own focus news follows this handler and would leave the
  // reader on the table as a whole; the cell's comes after it.
  if (QAccessible::isActive())
    QTimer::singleShot(0, this, &TableView::tellCurrentCell);
}

void TableView::tellCurrentCell() {
  const QModelIndex current = currentIndex();
  if (!hasFocus() || !current.isValid() || model() == nullptr)
    return;
  // Numbered as TableViewAccessible numbers its children.
  const int columns = model()->columnCount(rootIndex()) + 1;
  QAccessibleEvent focus(this, QAccessible::Focus);
  focus.setChild((current.row() + 1) * columns + current.column() + 1);
  QAccessible::updateAccessibility(&focus);
}

}  // namespace toolkit
