// SPDX-License-Identifier: GPL-3.0-or-later
// The columns of the points' CSV table, and the checks of every field when a
// table is read back, all before any point is taken.
#include "journal_file/points_csv.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <system_error>
#include <utility>

#include "journal/file_problem.h"
#include "journal_file/csv_text.h"
#include "journal_file/file_keywords.h"
#include "journal_file/file_numbers.h"
#include "texts/file_messages.h"
#include "texts/fixed_point_text.h"

namespace journal {
namespace {

// pointsCsv() writes these three bytes first, and readPointsCsv() drops them before parsing. Left
// in the text, they would become part of the first column name and neither header would match.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// What sets the styles apart.
struct StyleRules {
  char separator;
  std::string_view decimal;
  std::string_view lightOn;
  std::string_view lightOff;
};

// English is the only value tested for, so every other style gets the Russian rules. Writing and
// reading both take their rules from here, which keeps the two directions in step.
StyleRules rulesOf(CsvStyle style) {
  if (style == CsvStyle::English)
    return {',', ".", keywords::kEnglishLightOn, keywords::kEnglishLightOff};
  return {';', ",", keywords::kLightOn, keywords::kLightOff};
}
// The 32-bit bounds are held as 64-bit values so that integerCell() can compare the wide number
// with them before it is narrowed.
constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();

// A field that is not what its column holds.
struct CellError {
  // Counted from 0, as in the row's fields. readPointsCsv() uses it to look up the column's name
  // for the message.
  std::size_t column;
  FileProblem problem;
};

using Kind = FileProblem::Kind;

// Builds the error that the cell readers throw. It carries no line number, because a row does not
// know its line; readPointsCsv() catches the error and adds the line.
CellError cellError(std::size_t column, Kind kind, std::string_view value) {
  return CellError{column, FileProblem{kind, {}, std::string(value), 0, 0, 0, {}}};
}

// Reads a whole number within `min` and `max`, both included, or throws a CellError. A number too
// big even for 64 bits fails in from_chars and is therefore reported as NotAnInteger, not as
// OutOfRange.
std::int64_t integerCell(const std::vector<std::string>& f, std::size_t column, std::int64_t min,
                         std::int64_t max) {
  const std::string& text = f[column];
  std::int64_t n = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  // from_chars stops at the first character it cannot use, so success alone is not enough: "12x"
  // gives 12 with `end` at the "x", and only the last test refuses it. A leading space or plus
  // sign is refused as well.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
    throw cellError(column, Kind::NotAnInteger, text);
  }
  if (n < min || n > max) {
    CellError e = cellError(column, Kind::OutOfRange, text);
    e.problem.number = n;
    e.problem.low = min;
    e.problem.high = max;
    throw e;
  }
  return n;
}

// The cast loses nothing: integerCell() has already held the value to kInt32Max, and the lower
// bound is kInt32Min or, for the series, 1.
std::int32_t int32Cell(const std::vector<std::string>& f, std::size_t column,
                       std::int64_t min = kInt32Min) {
  return static_cast<std::int32_t>(integerCell(f, column, min, kInt32Max));
}

// Returns a count of the smallest unit that `decimals` allows: thousandths for 3, hundredths for
// 2. On failure the problem's number holds the count of decimals.
std::int64_t fixedCell(const std::vector<std::string>& f, std::size_t column, int decimals) {
  const std::optional<std::int64_t> units = parseFixed(f[column], decimals);
  if (!units) {
    CellError e = cellError(column, Kind::NotAFixed, f[column]);
    e.problem.number = decimals;
    throw e;
  }
  return *units;
}

double exactCell(const std::vector<std::string>& f, std::size_t column) {
  const auto value = parseExact(f[column]);
  if (!value) {
    throw cellError(column, Kind::NotANumber, f[column]);
  }
  return *value;
}

// A row of a table of `style`, its decimals made the journal file's commas.
Point rowPoint(std::vector<std::string> f, CsvStyle style) {
  const StyleRules rules = rulesOf(style);
  // Columns 7 to 12 are the six readings. Their decimal points become commas so that the same
  // parsers serve both styles.
  if (style == CsvStyle::English) {
    for (std::size_t column = 7; column < f.size(); ++column) {
      // This test has to come before the replacement. A quoted "1,5" in an English table would
      // otherwise look just like a converted "1.5" and be taken as a number.
      if (f[column].find(',') != std::string::npos)
        throw cellError(column, Kind::NotANumber, f[column]);
      std::replace(f[column].begin(), f[column].end(), '.', ',');
    }
  }
  Point p;
  // Cells are checked from left to right and the first bad one throws, so a row with several
  // errors reports only the leftmost, apart from the comma test above. Point numbers and series
  // start at 1.
  p.number = integerCell(f, 0, 1, kInt64Max);
  p.series = int32Cell(f, 1, 1);
  p.time = f[2];
  if (!isJournalTime(p.time)) {
    throw cellError(2, Kind::NotATime, p.time);
  }
  p.settings.intensity = int32Cell(f, 3);
  p.settings.frequency = int32Cell(f, 4);
  p.settings.sliderPosition = int32Cell(f, 5);
  // The word must equal one of the two in the table's own style, letter for letter. Once this test
  // is passed, anything but lightOn below can only be lightOff.
  if (f[6] != rules.lightOn && f[6] != rules.lightOff) {
    CellError e = cellError(6, Kind::NotALight, f[6]);
    e.problem.allowed = {std::string(rules.lightOn), std::string(rules.lightOff)};
    throw e;
  }
  p.settings.lightOn = f[6] == rules.lightOn;
  // Each reading stands in the table twice, in fixed decimals and exactly. The two are read
  // independently and are not compared with each other.
  p.readings.photonEnergyThousandths = fixedCell(f, 7, 3);
  p.readings.voltageHundredths = fixedCell(f, 8, 2);
  p.readings.photocurrentThousandths = fixedCell(f, 9, 3);
  p.readings.photonEnergy = exactCell(f, 10);
  p.readings.voltage = exactCell(f, 11);
  p.readings.photocurrent = exactCell(f, 12);
  return p;
}

// The order of these fields must match pointsCsvColumns() and the column indexes in rowPoint().
// Moving one means changing all three.
std::vector<std::string> pointFields(const Point& p, CsvStyle style) {
  const StyleRules rules = rulesOf(style);
  // exactText() takes no decimal sign, so its comma is replaced afterwards when the style wants
  // another. fixedPointText() is given the sign directly.
  const auto decimals = [&](std::string text) {
    if (rules.decimal != ",")
      std::replace(text.begin(), text.end(), ',', rules.decimal.front());
    return text;
  };
  return {std::to_string(p.number),
          std::to_string(p.series),
          p.time,
          std::to_string(p.settings.intensity),
          std::to_string(p.settings.frequency),
          std::to_string(p.settings.sliderPosition),
          std::string(p.settings.lightOn ? rules.lightOn : rules.lightOff),
          texts::fixedPointText(p.readings.photonEnergyThousandths, 3, rules.decimal),
          texts::fixedPointText(p.readings.voltageHundredths, 2, rules.decimal),
          texts::fixedPointText(p.readings.photocurrentThousandths, 3, rules.decimal),
          decimals(exactText(p.readings.photonEnergy)),
          decimals(exactText(p.readings.voltage)),
          decimals(exactText(p.readings.photocurrent))};
}

// Returns the first difference from the Russian header, or an empty string when they agree.
// Comparing the counts first lets the loop index both lists without running past either.
std::string headerError(const texts::Lexicon& lexicon, const std::vector<std::string>& fields) {
  const std::vector<std::string>& columns = pointsCsvColumns(CsvStyle::Russian);
  if (fields.size() != columns.size()) {
    return texts::csvHeaderCountText(lexicon, fields.size(), columns.size());
  }
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (fields[i] != columns[i]) {
      // Columns are counted from 1 in the message, so index 0 is reported as column 1.
      return texts::csvColumnNameText(lexicon, i + 1, fields[i], columns[i]);
    }
  }
  return {};
}

// `ok` stays false and `points` stays empty, which keeps the promise that an error comes with no
// points.
PointsCsvRead failure(std::string error) {
  PointsCsvRead result;
  result.error = std::move(error);
  return result;
}

// Sorts the points by number; an error names a number given twice.
std::string sortByNumber(const texts::Lexicon& lexicon,
                         std::vector<std::pair<Point, std::size_t>>& rows) {
  // Sorting puts equal numbers side by side, so comparing neighbours is enough to find a repeat.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto& a, const auto& b) { return a.first.number < b.first.number; });
  for (std::size_t i = 1; i < rows.size(); ++i) {
    if (rows[i].first.number == rows[i - 1].first.number) {
      const auto [first, second] = std::minmax(rows[i - 1].second, rows[i].second);
      return texts::csvNumberTwiceText(lexicon, second, rows[i].first.number, first);
    }
  }
  return {};
}

}  // namespace

const std::vector<std::string>& pointsCsvColumns(CsvStyle style) {
  // Both lists are built once, on the first call, and live until the program ends, so callers may
  // keep the returned reference.
  static const std::vector<std::string> kColumns(keywords::kCsvColumns.begin(),
                                                 keywords::kCsvColumns.end());
  static const std::vector<std::string> kEnglish(keywords::kEnglishCsvColumns.begin(),
                                                 keywords::kEnglishCsvColumns.end());
  return style == CsvStyle::English ? kEnglish : kColumns;
}

std::string pointsCsv(const std::vector<Point>& points, CsvStyle style) {
  const char separator = rulesOf(style).separator;
  std::string text(kByteOrderMark);
  text += csvRow(pointsCsvColumns(style), separator);
  for (const Point& p : points) {
    text += csvRow(pointFields(p, style), separator);
  }
  return text;
}

PointsCsvRead readPointsCsv(const texts::Lexicon& lexicon, std::string_view text) {
  // substr() shortens its result when the text has fewer than three bytes, so a short or empty
  // text just compares unequal.
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    text.remove_prefix(kByteOrderMark.size());
  }
  // An English header row read with its own separator tells an English
  // table; anything else is read as a Russian one.
  CsvStyle style = CsvStyle::Russian;
  {
    // A trial reader, because reading the header uses it up; the real reader below starts again
    // from the top. Errors met here are dropped, since the real reader goes over the same text.
    CsvReader english(lexicon, text, rulesOf(CsvStyle::English).separator);
    std::vector<std::string> header;
    std::size_t line = 1;
    if (english.next(header, line) && header == pointsCsvColumns(CsvStyle::English))
      style = CsvStyle::English;
  }
  CsvReader reader(lexicon, text, rulesOf(style).separator);
  std::vector<std::string> fields;
  std::size_t line = 1;
  // next() returns false both at the end of the text and on a malformed row; only error() tells
  // the two apart.
  if (!reader.next(fields, line)) {
    return failure(reader.error().empty() ? texts::csvNoHeaderText(lexicon) : reader.error());
  }
  // An English header needs no check here: it was chosen only because every name matched.
  if (style == CsvStyle::Russian) {
    if (std::string error = headerError(lexicon, fields); !error.empty()) {
      return failure(std::move(error));
    }
  }
  const std::vector<std::string>& names = pointsCsvColumns(style);
  const std::size_t columns = names.size();
  std::vector<std::pair<Point, std::size_t>> rows;
  while (reader.next(fields, line)) {
    // A blank line arrives as one empty field. It has to be skipped before the count is checked,
    // or it would be refused as a row of the wrong length.
    if (fields.size() == 1 && fields.front().empty()) {
      continue;
    }
    if (fields.size() != columns) {
      return failure(texts::csvFieldCountText(lexicon, line, fields.size(), columns));
    }
    try {
      // rowPoint() takes its own copy of the fields, so its changes to the decimals do not reach
      // `fields`. The line is kept beside the point for the message about repeated numbers.
      rows.emplace_back(rowPoint(fields, style), line);
    } catch (const CellError& e) {
      return failure(texts::csvCellErrorText(lexicon, line, names[e.column], e.problem));
    }
  }
  // The loop also ends when the reader fails. Without this check, a table broken halfway would
  // pass as a complete one with fewer points.
  if (!reader.error().empty()) {
    return failure(reader.error());
  }
  if (std::string error = sortByNumber(lexicon, rows); !error.empty()) {
    return failure(std::move(error));
  }
  PointsCsvRead result;
  result.ok = true;
  for (auto& row : rows) {
    result.points.push_back(std::move(row.first));
  }
  return result;
}

}  // namespace journal
