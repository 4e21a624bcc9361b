// SPDX-License-Identifier: GPL-3.0-or-later
// A table view of the journal: whole rows selected, columns sized to their
// texts, Ctrl+C copying the selection rather than one cell, and Tab leaving
// the table.
#pragma once

#include "toolkit/table_view.h"

namespace journal_ui {

class JournalTableView : public toolkit::TableView {
  Q_OBJECT

 public:
  // `name` is the table's name for a screen reader.
  explicit JournalTableView(const QString& name, QWidget* parent = nullptr);

  // Selects the row `row`, makes it current and scrolls it into view.
  void showRow(int row);
  // The same, without telling a screen reader of the new current cell (the
  // program moved it; the reader is told what happened otherwise).
  void showRowQuietly(int row);

 signals:
  // The copy key was pressed in the view.
  void copyRequested();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

 private:
  bool quiet_ = false;
};

}  // namespace journal_ui
