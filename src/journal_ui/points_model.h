// SPDX-License-Identifier: GPL-3.0-or-later
// The table of every recorded point, as a model for a view: one row per
// point, its cells made when the view asks for them.
#pragma once

#include <QAbstractTableModel>
#include <cstdint>
#include <vector>

#include "journal/journal.h"
#include "texts/lexicon.h"

namespace journal_ui {

// Rows follow the journal's points in order; call refresh() after every
// change of the journal.
class PointsModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // Its texts are in `lexicon`'s language; `lexicon` outlives it.
  PointsModel(const texts::Lexicon& lexicon, const journal::Journal& journal,
              QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

  // The number of the point in `row`.
  std::int64_t numberAt(int row) const;
  // The row of the point numbered `number`, or -1.
  int rowOf(std::int64_t number) const;

  void refresh();

 private:
  const texts::Lexicon& lexicon_;
  const journal::Journal& journal_;
};

}  // namespace journal_ui
