// SPDX-License-Identifier: GPL-3.0-or-later
// The columns of the points' CSV table, and the checks of every field when a
// table is read back, all before any point is taken.
#include "journal/points_csv.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <system_error>
#include <utility>

#include "journal/csv_text.h"
#include "journal/meter_style.h"

namespace journal {
namespace {

// Writes points as a table of 13 columns in one of two styles, and reads such a table back.
// Writing takes each point through pointFields to csvRow. Reading picks the style from the header
// row, builds a Point from each row in rowPoint, and sorts the points at the end. The cell helpers
// throw CellError, which readPointsCsv catches and turns into an error text with the line and
// column. Fields are matched by position, so pointsCsvColumns, pointFields and rowPoint must keep
// the same column order.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// What sets the styles apart.
struct StyleRules {
  // The separator has to differ from the decimal sign of the same style, or numbers would need
  // quoting.
  char separator;
  char decimal;
  std::string_view lightOn;
  std::string_view lightOff;
};

StyleRules rulesOf(CsvStyle style) {
  if (style == CsvStyle::English)
    return {',', '.', "on", "off"};
  return {';', ',', lightText(true), lightText(false)};
}

// `text` with its decimal sign `from` written as `to`.
std::string withDecimal(std::string text, char from, char to) {
  std::replace(text.begin(), text.end(), from, to);
  return text;
}
constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();

// A field that is not what its column holds.
struct CellError {
  // Counted from 0, as it indexes the column names when the message is built.
  std::size_t column;
  std::string what;
};

std::string quoted(std::string_view text) {
  return "«" + std::string(text) + "»";
}

// Both limits are inclusive. The row must already have `column`, as the index is not checked.
std::int64_t integerCell(const std::vector<std::string>& f, std::size_t column, std::int64_t min,
                         std::int64_t max) {
  const std::string& text = f[column];
  std::int64_t n = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  // The whole field must be used up, so "12a" and an empty field fail. A number too large for 64
  // bits also ends here, through `ec`, and not at the limits below.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
    throw CellError{column, quoted(text) + " не целое число"};
  }
  if (n < min || n > max) {
    throw CellError{
        column, quoted(text) + " вне пределов " + std::to_string(min) + "…" + std::to_string(max)};
  }
  return n;
}

std::int32_t int32Cell(const std::vector<std::string>& f, std::size_t column,
                       std::int64_t min = kInt32Min) {
  // The upper limit is fixed and the lower one defaults to the type's own, so the cast keeps the
  // value.
  return static_cast<std::int32_t>(integerCell(f, column, min, kInt32Max));
}

// Checks the number but returns the field's own text, so the point keeps the digits as written.
// The reference points into `f` and lasts only as long as it does.
const std::string& fixedCell(const std::vector<std::string>& f, std::size_t column, int decimals) {
  if (!parseFixed(f[column], decimals)) {
    throw CellError{column, quoted(f[column]) + " не число с " + std::to_string(decimals) +
                                " знаками после запятой"};
  }
  return f[column];
}

double exactCell(const std::vector<std::string>& f, std::size_t column) {
  const auto value = parseExact(f[column]);
  if (!value) {
    throw CellError{column, quoted(f[column]) + " не число"};
  }
  return *value;
}

// A row of a table of `style`, its decimals made the journal's commas.
Point rowPoint(std::vector<std::string> f, CsvStyle style) {
  const StyleRules rules = rulesOf(style);
  if (style == CsvStyle::English) {
    // The numbers with decimals start at column 7. A comma is refused before the points are turned
    // into commas, since afterwards "2,14" and "2.14" would look the same and both would pass.
    for (std::size_t column = 7; column < f.size(); ++column) {
      if (f[column].find(',') != std::string::npos) {
        throw CellError{column, quoted(f[column]) + " не число с точкой"};
      }
      f[column] = withDecimal(f[column], '.', ',');
    }
    // Only the two English words are translated. Any other text stays as it is for parseLight to
    // judge below.
    if (f[6] == rules.lightOn || f[6] == rules.lightOff)
      f[6] = std::string(lightText(f[6] == rules.lightOn));
  }
  Point p;
  // Numbers start from 1, so 0 and negative ones are refused.
  p.number = integerCell(f, 0, 1, kInt64Max);
  p.series = int32Cell(f, 1, 1);
  p.time = f[2];
  if (!isJournalTime(p.time)) {
    throw CellError{2, quoted(p.time) + " не время вида 2026-12-22T10:15:03+03:00"};
  }
  p.settings.intensity = int32Cell(f, 3);
  p.settings.frequency = int32Cell(f, 4);
  p.settings.sliderPosition = int32Cell(f, 5);
  const std::optional<bool> lightOn = parseLight(f[6]);
  if (!lightOn)
    throw CellError{6, notALightReason(f[6])};
  p.settings.lightOn = *lightOn;
  p.readings.photonEnergyText = fixedCell(f, 7, 3);
  // The table holds the number alone. The unit is put back so that the text again has the form
  // voltmeterHundredths reads.
  p.readings.voltmeterText = fixedCell(f, 8, 2) + std::string(kVoltmeterUnit);
  p.readings.microammeterText = fixedCell(f, 9, 3) + std::string(kMicroammeterUnit);
  p.readings.photonEnergy = exactCell(f, 10);
  p.readings.voltage = exactCell(f, 11);
  p.readings.photocurrent = exactCell(f, 12);
  // Comes last because it reads the three texts and the three exact values set above.
  setShownUnitsFromTexts(p.readings);
  return p;
}

std::vector<std::string> pointFields(const Point& p, CsvStyle style) {
  const StyleRules rules = rulesOf(style);
  // Changes the comma to the style's decimal sign. In the Russian style both are commas, so the
  // text stays the same.
  const auto number = [&](std::string_view text) {
    return withDecimal(std::string(text), ',', rules.decimal);
  };
  return {std::to_string(p.number),
          std::to_string(p.series),
          p.time,
          std::to_string(p.settings.intensity),
          std::to_string(p.settings.frequency),
          std::to_string(p.settings.sliderPosition),
          std::string(p.settings.lightOn ? rules.lightOn : rules.lightOff),
          number(p.readings.photonEnergyText),
          number(withoutUnit(p.readings.voltmeterText, kVoltmeterUnit)),
          number(withoutUnit(p.readings.microammeterText, kMicroammeterUnit)),
          number(exactText(p.readings.photonEnergy)),
          number(exactText(p.readings.voltage)),
          number(exactText(p.readings.photocurrent))};
}

std::string headerError(const std::vector<std::string>& fields) {
  // An English header has been recognised before this is called, so the names are compared with
  // the Russian ones only.
  const std::vector<std::string>& columns = pointsCsvColumns(CsvStyle::Russian);
  // The counts are compared first, so the loop below can index both lists.
  if (fields.size() != columns.size()) {
    return "строка 1: в строке заголовков " + std::to_string(fields.size()) + " столбцов вместо " +
           std::to_string(columns.size());
  }
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (fields[i] != columns[i]) {
      return "строка 1: столбец " + std::to_string(i + 1) + " называется " + quoted(fields[i]) +
             " вместо " + quoted(columns[i]);
    }
  }
  return {};
}

PointsCsvRead failure(std::string error) {
  PointsCsvRead result;
  result.error = std::move(error);
  return result;
}

std::string lineLabel(std::size_t line) {
  return "строка " + std::to_string(line);
}

// Sorts the points by number; an error names a number given twice.
std::string sortByNumber(std::vector<std::pair<Point, std::size_t>>& rows) {
  // Sorting puts equal numbers side by side, so comparing neighbours finds every repeat.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto& a, const auto& b) { return a.first.number < b.first.number; });
  for (std::size_t i = 1; i < rows.size(); ++i) {
    if (rows[i].first.number == rows[i - 1].first.number) {
      const auto [first, second] = std::minmax(rows[i - 1].second, rows[i].second);
      return lineLabel(second) + ": № " + std::to_string(rows[i].first.number) +
             " уже есть в строке " + std::to_string(first);
    }
  }
  return {};
}

}  // namespace

const std::vector<std::string>& pointsCsvColumns(CsvStyle style) {
  // Built once, on the first call, and kept until the program ends, so callers may hold the
  // returned reference.
  static const std::vector<std::string> kEnglish = {
      "No.",
      "Series",
      "Time",
      "Intensity, mW/m²",
      "Frequency, THz",
      "Slider position",
      "Light",
      "Photon energy, eV",
      "Voltage, V",
      "Photocurrent, µA",
      "Photon energy exactly, eV",
      "Voltage exactly, V",
      "Photocurrent exactly, µA",
  };
  if (style == CsvStyle::English)
    return kEnglish;
  static const std::vector<std::string> kColumns = {
      "№",
      "Серия",
      "Время",
      "Интенсивность, мВт/м²",
      "Частота, ТГц",
      "Положение движка",
      "Свет",
      "Энергия фотона, эВ",
      "Напряжение, В",
      "Фототок, мкА",
      "Энергия фотона точно, эВ",
      "Напряжение точно, В",
      "Фототок точно, мкА",
  };
  return kColumns;
}

std::string pointsCsv(const std::vector<Point>& points, CsvStyle style) {
  const char separator = rulesOf(style).separator;
  // The mark lets spreadsheet programs recognise the text as UTF-8.
  std::string text(kByteOrderMark);
  text += csvRow(pointsCsvColumns(style), separator);
  for (const Point& p : points) {
    text += csvRow(pointFields(p, style), separator);
  }
  return text;
}

PointsCsvRead readPointsCsv(std::string_view text) {
  // The mark is optional on reading, but must go before the header is compared, or the first
  // column's name would not match.
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    text.remove_prefix(kByteOrderMark.size());
  }
  // An English header row read with its own separator tells an English
  // table; anything else is read as a Russian one.
  CsvStyle style = CsvStyle::Russian;
  {
    // This trial uses a reader of its own, so the real one below still starts at the header row.
    CsvReader english(text, rulesOf(CsvStyle::English).separator);
    std::vector<std::string> header;
    std::size_t line = 1;
    if (english.next(header, line) && header == pointsCsvColumns(CsvStyle::English))
      style = CsvStyle::English;
  }
  CsvReader reader(text, rulesOf(style).separator);
  std::vector<std::string> fields;
  std::size_t line = 1;
  // An error from the reader itself is passed on; without one, the table simply has no header row.
  if (!reader.next(fields, line)) {
    return failure(reader.error().empty() ? "строка 1: нет строки заголовков" : reader.error());
  }
  if (style == CsvStyle::Russian) {
    if (std::string error = headerError(fields); !error.empty()) {
      return failure(std::move(error));
    }
  }
  const std::vector<std::string>& names = pointsCsvColumns(style);
  const std::size_t columns = names.size();
  std::vector<std::pair<Point, std::size_t>> rows;
  while (reader.next(fields, line)) {
    // A row with a single empty field is skipped, not counted as one with too few fields.
    if (fields.size() == 1 && fields.front().empty()) {
      continue;
    }
    // Must come before rowPoint, which indexes its columns without checking the count.
    if (fields.size() != columns) {
      return failure(lineLabel(line) + ": " + std::to_string(fields.size()) + " полей вместо " +
                     std::to_string(columns));
    }
    try {
      rows.emplace_back(rowPoint(fields, style), line);
    } catch (const CellError& e) {
      return failure(lineLabel(line) + ", столбец " + quoted(names[e.column]) + ": " + e.what);
    }
  }
  // The loop also ends when the reader fails. Without this test a table broken halfway would be
  // taken as a shorter one.
  if (!reader.error().empty()) {
    return failure(reader.error());
  }
  if (std::string error = sortByNumber(rows); !error.empty()) {
    return failure(std::move(error));
  }
  // Points enter the result only here, after every row and the check for repeated numbers have
  // passed, so a failure returns none of them.
  PointsCsvRead result;
  result.ok = true;
  for (auto& row : rows) {
    result.points.push_back(std::move(row.first));
  }
  return result;
}

}  // namespace journal
