// SPDX-License-Identifier: GPL-3.0-or-later
// The journal's points as a CSV table for a spreadsheet, and back: UTF-8
// with a byte-order mark, in the style of a Russian desktop (";" between
// fields, comma decimals, Russian column names and light) or of an English
// one ("," between fields, point decimals, English names). Reading takes
// either, whatever the language of the run.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "journal/journal_point.h"
#include "texts/lexicon.h"

namespace journal {

// How a table writes its separator, decimals, column names and light.
enum class CsvStyle { Russian, English };

// The column names of the header row, in order.
const std::vector<std::string>& pointsCsvColumns(CsvStyle style = CsvStyle::Russian);

// The table of `points`: the byte-order mark, the header row, then one row
// per point (number, series, time, intensity, frequency, slider position,
// light, the three readings as shown without units, the three readings
// exactly), rows ended by CR LF.
std::string pointsCsv(const std::vector<Point>& points, CsvStyle style = CsvStyle::Russian);

// What reading a table gives: all its points, by number, or an error and no
// point at all.
struct PointsCsvRead {
  bool ok = false;
  std::string error;  // "строка 5, столбец «Частота, ТГц»: «abc» не целое число"
  std::vector<Point> points;
};

// Reads a table that PointsCsv wrote in either style, or a spreadsheet saved
// it again (with or without the byte-order mark, CR LF or LF, rows in any
// order, blank lines ignored); its header row tells its style. A row with
// the wrong number of fields, a field that is not what its column holds, or
// a number given twice is an error naming its line.
PointsCsvRead readPointsCsv(const texts::Lexicon& lexicon, std::string_view text);

}  // namespace journal
