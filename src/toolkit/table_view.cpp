// SPDX-License-Identifier: GPL-3.0-or-later
// The table view: it makes sure its accessible interface is ours.
#include "toolkit/table_view.h"

#include "toolkit/accessible_factory.h"

namespace toolkit {

TableView::TableView(QWidget* parent) : QTableView(parent) {
  installAccessibleFactory();
}

}  // namespace toolkit
