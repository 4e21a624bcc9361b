// SPDX-License-Identifier: GPL-3.0-or-later
// The journal's points as a CSV table for a spreadsheet, and back: UTF-8
// with a byte-order mark, ";" between fields, comma decimals, a header row
// of Russian column names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "journal/journal_point.h"

namespace journal {

// The column names of the header row, in order.
const std::vector<std::string>& pointsCsvColumns();

// The table of `points`: the byte-order mark, the header row, then one row
// per point (number, series, time, intensity, frequency, slider position,
// light, the three readings as shown without units, the three readings
// exactly), rows ended by CR LF.
std::string pointsCsv(const std::vector<Point>& points);

// What reading a table gives: all its points, by number, or an error and no
// point at all.
struct PointsCsvRead {
  bool ok = false;
  std::string error;  // "строка 5, столбец «Частота, ТГц»: «abc» не целое число"
  std::vector<Point> points;
};

// Reads a table that PointsCsv wrote, or a spreadsheet saved it again (with
// or without the byte-order mark, CR LF or LF, rows in any order, blank lines
// ignored). A row with the wrong number of fields, a field that is not what
// its column holds, or a number given twice is an error naming its line.
PointsCsvRead readPointsCsv(std::string_view text);

}  // namespace journal
