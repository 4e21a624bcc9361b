// SPDX-License-Identifier: GPL-3.0-or-later
// The cells of the table of every point, from the core's texts.
#include "journal_ui/points_model.h"

#include <QCoreApplication>
#include <QPalette>
#include <algorithm>

#include "texts/journal_tables.h"
#include "toolkit/qt_text.h"

namespace journal_ui {

namespace {

// Gives null for a row outside the journal, -1 included, which is what an invalid index reports.
// data() and numberAt() rest on this check and make none of their own. The pointer leads into the
// journal's own list, so use it at once and don't keep it across a change of the journal.
const journal::Point* pointAt(const journal::Journal& journal, int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= journal.points().size())
    return nullptr;
  return &journal.points()[static_cast<std::size_t>(row)];
}

// Why a point says nothing of the photocurrent's dependence on the voltage.
QVariant toolTipOf(const journal::Point& point) {
  if (!point.settings.lightOn)
    return QCoreApplication::translate(
        "journal_ui::PointsModel",
        "Свет выключен: без света фототока нет при любом напряжении, поэтому "
        "точка не входит ни в таблицу 1-А, ни в таблицы 1-1 и 1-2.");
  return {};
}

}  // namespace

PointsModel::PointsModel(const texts::Lexicon& lexicon, const journal::Journal& journal,
                         QObject* parent)
    : QAbstractTableModel(parent), lexicon_(lexicon), journal_(journal) {}

int PointsModel::rowCount(const QModelIndex& parent) const {
  // A valid parent is a cell, and cells of a table have no children. Without the 0 a view that
  // asks for children would find the whole table again under every cell.
  return parent.isValid() ? 0 : static_cast<int>(journal_.points().size());
}

int PointsModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : texts::kPointColumnCount;
}

QVariant PointsModel::data(const QModelIndex& index, int role) const {
  const journal::Point* point = pointAt(journal_, index.row());
  if (point == nullptr)
    return {};
  switch (role) {
    case Qt::DisplayRole:
      return toolkit::fromUtf8(
          texts::pointCellText(lexicon_, *point, static_cast<texts::PointColumn>(index.column())));
    case Qt::ToolTipRole:
      return toolTipOf(*point);
    case Qt::TextAlignmentRole:
      // The light's column alone is aligned left. fromValue() keeps the combined flags as an
      // alignment value for the view to read back.
      return QVariant::fromValue((index.column() == static_cast<int>(texts::PointColumn::Light)
                                      ? Qt::AlignLeft
                                      : Qt::AlignRight) |
                                 Qt::AlignVCenter);
    case Qt::ForegroundRole:
      // A point left out of every table is shown greyed.
      if (!point->settings.lightOn)
        return QPalette().brush(QPalette::Disabled, QPalette::Text);
      // An empty value leaves the cell in the view's own text colour.
      return {};
    default:
      return {};
  }
}

QVariant PointsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Row headers go to the base class, which counts rows from 1. They are therefore not the points'
  // numbers: row 0 is headed 1 whatever numberAt(0) says.
  if (orientation != Qt::Horizontal || section < 0 || section >= texts::kPointColumnCount)
    return QAbstractTableModel::headerData(section, orientation, role);
  if (role != Qt::DisplayRole)
    return {};
  return toolkit::fromUtf8(
      texts::pointColumnTitle(lexicon_, static_cast<texts::PointColumn>(section)));
}

// Gives 0 when there is no such row.
std::int64_t PointsModel::numberAt(int row) const {
  const journal::Point* point = pointAt(journal_, row);
  return point ? point->number : 0;
}

int PointsModel::rowOf(std::int64_t number) const {
  const auto& points = journal_.points();
  // The binary search needs the points in ascending order of number; gaps do no harm. With points
  // 1, 2 and 5, number 5 gives row 2, while 3 stops at the point 5, whose number differs, and
  // gives -1.
  const auto it =
      std::lower_bound(points.begin(), points.end(), number,
                       [](const journal::Point& p, std::int64_t n) { return p.number < n; });
  // The end is tested first, since a number above the last point leaves no point to look at.
  if (it == points.end() || it->number != number)
    return -1;
  return static_cast<int>(it - points.begin());
}

// The model keeps no copy of the points, so a reset is enough to make views read everything again.
// It also makes them drop their selection and current cell. To restore a row, take numberAt()
// before the refresh and look it up with rowOf() after.
void PointsModel::refresh() {
  beginResetModel();
  endResetModel();
}

}  // namespace journal_ui
