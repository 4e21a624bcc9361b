// SPDX-License-Identifier: GPL-3.0-or-later
// A table view of the journal: whole rows selected, columns sized to their
// texts, Ctrl+C copying the selection rather than one cell, and Tab leaving
// the table.
#pragma once

#include <QTableView>

namespace journal_ui {

class JournalTableView : public QTableView {
  Q_OBJECT

 public:
  // `name` is the table's name for a screen reader.
  explicit JournalTableView(const QString& name, QWidget* parent = nullptr);

  // Selects the row `row`, makes it current and scrolls it into view.
  void showRow(int row);

 signals:
  // The copy key was pressed in the view.
  void copyRequested();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace journal_ui
