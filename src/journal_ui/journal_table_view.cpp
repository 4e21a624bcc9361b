// SPDX-License-Identifier: GPL-3.0-or-later
// The journal's table view: its selection, its headers and its copy key.
#include "journal_ui/journal_table_view.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace journal_ui {

JournalTableView::JournalTableView(const QString& name, QWidget* parent)
    : toolkit::TableView(parent) {
  setObjectName(name);
  setAccessibleName(name);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setAlternatingRowColors(true);
  setWordWrap(false);
  setContextMenuPolicy(Qt::ActionsContextMenu);
  // Tab and Shift+Tab leave the table for the window's next control; the
  // arrows move from cell to cell.
  setTabKeyNavigation(false);
  horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // Only the rows on the screen are measured, however long the journal.
  horizontalHeader()->setResizeContentsPrecision(0);
  horizontalHeader()->setStretchLastSection(false);
  horizontalHeader()->setHighlightSections(false);
  // Rows as high as a line of text, so that many fit on the screen.
  verticalHeader()->setMinimumSectionSize(fontMetrics().height() + 4);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

void JournalTableView::showRow(int row) {
  if (row < 0 || model() == nullptr || row >= model()->rowCount())
    return;
  const QModelIndex index = model()->index(row, 0);
  selectionModel()->setCurrentIndex(
      index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  scrollTo(index);
}

void JournalTableView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  // QTableView tells assistive tools that the new current cell has the
  // focus even when the view has not (a table on a hidden tab, a record
  // made from elsewhere), and a reader then speaks that table. Only a view
  // with the focus tells of its cell.
  if (hasFocus() && !quiet_)
    QTableView::currentChanged(current, previous);
  else
    QAbstractItemView::currentChanged(current, previous);
}

void JournalTableView::selectionChanged(const QItemSelection& selected,
                                        const QItemSelection& deselected) {
  if (hasFocus() && !quiet_)
    QTableView::selectionChanged(selected, deselected);
  else
    QAbstractItemView::selectionChanged(selected, deselected);
}

void JournalTableView::showRowQuietly(int row) {
  quiet_ = true;
  showRow(row);
  quiet_ = false;
}

void JournalTableView::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    emit copyRequested();
    event->accept();
    return;
  }
  QTableView::keyPressEvent(event);
}

}  // namespace journal_ui
