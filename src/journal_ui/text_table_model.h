// SPDX-License-Identifier: GPL-3.0-or-later
// One of the journal's ready-made tables of texts (1-А, 1-1, 1-2) as a model
// for a view: its titles as headers, its cells with their tooltips.
#pragma once

#include <QAbstractTableModel>

#include "texts/journal_tables.h"

namespace journal_ui {

class TextTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit TextTableModel(QObject* parent = nullptr);

  // Shows `table` in place of the table before.
  void setTable(texts::TextTable table);
  const texts::TextTable& table() const { return table_; }
  // Whether the rows have titles of their own (the vertical header).
  bool hasRowTitles() const { return !table_.rowTitles.empty(); }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

 private:
  texts::TextTable table_;
};

// `title` broken between words into lines of about `lineLength` characters,
// so that a column is as narrow as its longest word and no header is cut.
QString wrappedTitle(const QString& title, int lineLength = 14);

}  // namespace journal_ui
