// SPDX-License-Identifier: GPL-3.0-or-later
// The cells and headers of a table of texts.
#include "journal_ui/text_table_model.h"

#include <utility>

#include "toolkit/qt_text.h"

namespace journal_ui {

namespace {

// Shows one ready-made table of texts through Qt's model interface. setTable() replaces the whole
// table, and data() and headerData() turn its UTF-8 texts into Qt strings when a view asks. Both
// check their positions with holds(). Column titles also pass through wrappedTitle(), which folds
// them into short lines.
template <class Vector>
bool holds(const Vector& v, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < v.size();
}

}  // namespace

TextTableModel::TextTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void TextTableModel::setTable(texts::TextTable table) {
  beginResetModel();
  // The swap stands between the two reset calls, so that views let go of their old indexes along
  // with the old cells.
  table_ = std::move(table);
  endResetModel();
}

int TextTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(table_.rows.size());
}

int TextTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(table_.titles.size());
}

QVariant TextTableModel::data(const QModelIndex& index, int role) const {
  if (!holds(table_.rows, index.row()))
    return {};
  const auto& row = table_.rows[static_cast<std::size_t>(index.row())];
  // The titles set the number of columns, so a row may have fewer cells; the missing ones stay
  // blank.
  if (!holds(row, index.column()))
    return {};
  const texts::TextCell& cell = row[static_cast<std::size_t>(index.column())];
  switch (role) {
    case Qt::DisplayRole:
      return toolkit::fromUtf8(cell.text);
    case Qt::ToolTipRole:
      return cell.tooltip.empty() ? QVariant() : QVariant(toolkit::fromUtf8(cell.tooltip));
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    default:
      return {};
  }
}

QVariant TextTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  const auto& titles = orientation == Qt::Horizontal ? table_.titles : table_.rowTitles;
  // A table without row titles gets the base class's numbers, counted from 1.
  if (!holds(titles, section))
    return QAbstractTableModel::headerData(section, orientation, role);
  if (role != Qt::DisplayRole)
    return {};
  const QString title = toolkit::fromUtf8(titles[static_cast<std::size_t>(section)]);
  return orientation == Qt::Horizontal ? wrappedTitle(title) : title;
}

// Fills each line with as many words as fit, and keeps a word longer than the limit whole. With 14
// characters, "Anode voltage, V" first gives "Anode voltage," (5 + 1 + 8 = 14); "V" would make 16,
// but it follows a comma and so joins that line.
QString wrappedTitle(const QString& title, int lineLength) {
  QStringList lines;
  for (const QString& word : title.split(u' ', Qt::SkipEmptyParts)) {
    // The unit after its comma stays on the line of its quantity.
    if (!lines.isEmpty() &&
        (lines.back().size() + 1 + word.size() <= lineLength || lines.back().endsWith(u',')))
      lines.back() += u' ' + word;
    else
      lines << word;
  }
  return lines.join(u'\n');
}

}  // namespace journal_ui
