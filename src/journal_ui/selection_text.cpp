// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the tab-separated text of a table view's selection.
#include "journal_ui/selection_text.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStringList>
#include <QTableView>
#include <algorithm>
#include <vector>

namespace journal_ui {

namespace {

// Copies a table's selection as a full grid. selectionText() gathers the row and column of each
// selected cell, sortedUnique() orders both lists and drops repeats, and the text is then written
// for every crossing of the two, with header() giving the titles.
std::vector<int> sortedUnique(std::vector<int> v) {
  std::sort(v.begin(), v.end());
  // unique() drops only neighbouring repeats, so the sort has to come first.
  v.erase(std::unique(v.begin(), v.end()), v.end());
  return v;
}

QString header(const QAbstractItemModel& model, int section, Qt::Orientation orientation) {
  // A header wrapped onto lines is one title in the copied table.
  return model.headerData(section, orientation, Qt::DisplayRole).toString().replace(u'\n', u' ');
}

}  // namespace

QString selectionText(const QTableView& view) {
  const QAbstractItemModel* model = view.model();
  if (model == nullptr || view.selectionModel() == nullptr)
    return {};
  std::vector<int> rows;
  std::vector<int> columns;
  for (const QModelIndex& index : view.selectionModel()->selectedIndexes()) {
    rows.push_back(index.row());
    columns.push_back(index.column());
  }
  rows = sortedUnique(std::move(rows));
  columns = sortedUnique(std::move(columns));
  if (rows.empty())
    return {};
  const bool rowTitles = !view.verticalHeader()->isHidden();
  QStringList lines;
  QStringList titles;
  // An empty corner cell keeps the column titles above their own columns.
  if (rowTitles)
    titles << QString();
  for (const int c : columns)
    titles << header(*model, c, Qt::Horizontal);
  lines << titles.join(u'\t');
  for (const int r : rows) {
    QStringList cells;
    if (rowTitles)
      cells << header(*model, r, Qt::Vertical);
    // A crossing is written even if it was not selected: cells (0,1) and (2,3) give rows 0 and 2,
    // columns 1 and 3, so four cells.
    for (const int c : columns)
      cells << model->index(r, c).data(Qt::DisplayRole).toString();
    lines << cells.join(u'\t');
  }
  return lines.join(u'\n') + u'\n';
}

}  // namespace journal_ui
