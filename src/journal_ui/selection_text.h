// SPDX-License-Identifier: GPL-3.0-or-later
// The cells selected in a table view as tab-separated text, the way a
// spreadsheet takes a paste.
#pragma once

#include <QString>

class QTableView;

namespace journal_ui {

// The selected rows and columns of `view`, in the model's order: a header
// row of the column titles, then one line per row with its cells separated
// by tabs; the rows' own titles come first when the view shows them. Empty
// when nothing is selected.
QString selectionText(const QTableView& view);

}  // namespace journal_ui
