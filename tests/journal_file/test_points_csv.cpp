// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the CSV table of the points: export then import, the quoting of
// fields, and the errors of broken lines, each naming its line.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "journal_file/csv_text.h"
#include "journal_file/points_csv.h"
#include "lexicons.h"
#include "sample_points.h"

using test_support::kRussian;

namespace {

using journal::Point;

// Checks that points exported as a CSV table, in the Russian or the English style, come back equal
// on import, and that a broken table gives no points but one message naming its line and, where a
// single value is wrong, its column. samplePoints() supplies the points for the round trips, and
// the header rows are spelled out by hand so that a changed heading fails a test. BrokenLine
// places one bad row between two good ones, while the CsvText test works a level lower, on the
// quoting of fields and the counting of lines.
std::vector<Point> samplePoints() {
  std::vector<Point> points;
  const std::vector<model::BenchSettings> settings = {
      journal_test::settingsOf(100, 1000, 297), journal_test::settingsOf(100, 1000, 1040),
      journal_test::settingsOf(500, 300, 0, false), journal_test::settingsOf(-5, 2000, 519)};
  for (const model::BenchSettings& s : settings) {
    // The size before the push gives the numbers 1, 3, 5, 7 and the series 1, 1, 2, 2, so gaps in
    // the numbering and a change of series are both covered.
    points.push_back(journal_test::benchPoint(static_cast<std::int64_t>(points.size()) * 2 + 1,
                                              static_cast<std::int32_t>(points.size()) / 2 + 1, s,
                                              2.0));
  }
  // One time in the Z form, next to the others with an offset.
  points.back().time = "2027-01-01T00:00:00Z";
  return points;
}

// Semicolons part the fields, so the commas in these headings and in the decimals need no quotes.
const std::string kHeaderRow =
    "№;Серия;Время;Интенсивность, мВт/м²;Частота, ТГц;Положение движка;Свет;"
    "Энергия фотона, эВ;Напряжение, В;Фототок, мкА;Энергия фотона точно, эВ;"
    "Напряжение точно, В;Фототок точно, мкА\r\n";

TEST(PointsCsv, ExportThenImportGivesTheSamePoints) {
  const std::string text = journal::pointsCsv(samplePoints());
  // The 3 is the length in bytes of the byte-order mark before the header.
  EXPECT_EQ(text.substr(0, 3 + kHeaderRow.size()), "\xEF\xBB\xBF" + kHeaderRow);
  EXPECT_NE(text.find("\r\n1;1;2026-12-22T10:15:03+03:00;100;1000;297;включено;4,140;-2,14;"
                      "0,000;4,14;-2,144230769230769;0\r\n"),
            std::string::npos);
  const journal::PointsCsvRead read = journal::readPointsCsv(kRussian, text);
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_EQ(read.points, samplePoints());
}

// Here the comma is the separator, so the headings that contain one are quoted.
const std::string kEnglishHeaderRow =
    "No.,Series,Time,\"Intensity, mW/m²\",\"Frequency, THz\",Slider position,Light,"
    "\"Photon energy, eV\",\"Voltage, V\",\"Photocurrent, µA\",\"Photon energy exactly, eV\","
    "\"Voltage exactly, V\",\"Photocurrent exactly, µA\"\r\n";

TEST(PointsCsv, EnglishTablesHaveCommasBetweenFieldsAndPointDecimals) {
  const std::string text = journal::pointsCsv(samplePoints(), journal::CsvStyle::English);
  EXPECT_EQ(text.substr(0, 3 + kEnglishHeaderRow.size()), "\xEF\xBB\xBF" + kEnglishHeaderRow);
  EXPECT_NE(text.find("\r\n1,1,2026-12-22T10:15:03+03:00,100,1000,297,on,4.140,-2.14,"
                      "0.000,4.14,-2.144230769230769,0\r\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(",500,300,0,off,"), std::string::npos) << text;
}

// Either style reads back to the same points, so that a table exported in
// one language is imported in the other; a spreadsheet that saved it again
// without the byte-order mark is read as well.
TEST(PointsCsv, EitherStyleImportsToTheSamePoints) {
  for (const journal::CsvStyle style : {journal::CsvStyle::Russian, journal::CsvStyle::English}) {
    const std::string text = journal::pointsCsv(samplePoints(), style);
    // The second table lacks the three bytes of the mark. The reader is not told the style either
    // way and has to find it from the table itself.
    for (const std::string& table : {text, text.substr(3)}) {
      const journal::PointsCsvRead read = journal::readPointsCsv(kRussian, table);
      ASSERT_TRUE(read.ok) << read.error;
      EXPECT_EQ(read.points, samplePoints());
    }
  }
}

TEST(PointsCsv, AnEnglishTableWithCommaDecimalsIsRefusedNamingTheField) {
  std::string text = journal::pointsCsv(samplePoints(), journal::CsvStyle::English);
  const std::size_t at = text.find("4.140");
  ASSERT_NE(at, std::string::npos);
  // The quotes keep 4,140 in one field. Without them the row would have 14 fields, and the error
  // would be about their count instead of the number.
  text.replace(at, 5, "\"4,140\"");
  const journal::PointsCsvRead read = journal::readPointsCsv(kRussian, text);
  EXPECT_FALSE(read.ok);
  EXPECT_EQ(read.error, "строка 2, столбец «Photon energy, eV»: «4,140» не число");
}

TEST(PointsCsv, ImportTakesRowsInAnyOrderWithoutAByteOrderMarkOrCarriageReturns) {
  std::string text = kHeaderRow;
  std::vector<std::string> rows;
  const std::string exported = journal::pointsCsv(samplePoints());
  // Starts after the header row. Each row ends in a carriage return and line feed and no sample
  // field contains them, so the search always finds an end, and the loop stops when it reaches the
  // end of the text.
  for (std::size_t at = exported.find("\r\n") + 2; at < exported.size();) {
    const std::size_t end = exported.find("\r\n", at);
    rows.push_back(exported.substr(at, end - at) + "\n");
    at = end + 2;
  }
  // The rows arrive as 7, 5, 3, 1 and are still expected as 1, 3, 5, 7, so the import must order
  // the points by number.
  std::reverse(rows.begin(), rows.end());
  for (const std::string& row : rows) {
    text += row + "\n";  // and a blank line after each
  }
  const journal::PointsCsvRead read = journal::readPointsCsv(kRussian, text);
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_EQ(read.points, samplePoints());
}

TEST(CsvText, QuotesWhatNeedsItAndReadsItBackOnTheRightLines) {
  // A separator, quotes and a line break each force quoting, and inner quotes are doubled; the
  // empty and the plain field are written bare.
  const std::vector<std::string> odd = {"a;b", "say \"hi\"", "two\r\nlines", "", "plain"};
  const std::string text = journal::csvRow(odd) + journal::csvRow({"next"});
  EXPECT_EQ(text, "\"a;b\";\"say \"\"hi\"\"\";\"two\r\nlines\";;plain\r\nnext\r\n");
  journal::CsvReader reader(kRussian, text);
  std::vector<std::string> fields;
  std::size_t line = 0;
  ASSERT_TRUE(reader.next(fields, line));
  EXPECT_EQ(fields, odd);
  EXPECT_EQ(line, 1u);
  ASSERT_TRUE(reader.next(fields, line));
  EXPECT_EQ(fields, std::vector<std::string>{"next"});
  EXPECT_EQ(line, 3u);
  EXPECT_FALSE(reader.next(fields, line));
  // next() returns false at the end of the text and on an error alike; the empty message shows
  // that this was the end.
  EXPECT_TRUE(reader.error().empty());
}

// A table whose third line is broken, and the error it must give.
struct BrokenCase {
  const char* name;
  const char* line;
  const char* error;
};

void PrintTo(const BrokenCase& c, std::ostream* os) {
  *os << c.name;
}

const char* const kGoodRow =
    "1;1;2026-12-22T10:15:03+03:00;100;1000;297;включено;4,139;-2,14;0,000;4,14;-2,14;0";

const BrokenCase kBrokenCases[] = {
    {"too_few_fields", "2;1;2026-12-22T10:15:03+03:00;100", "строка 3: 4 полей вместо 13"},
    {"too_many_fields",
     "2;1;2026-12-22T10:15:03+03:00;100;1000;297;включено;4,139;-2,14;0,000;4,14;-2,14;0;1",
     "строка 3: 14 полей вместо 13"},
    {"number_not_a_number",
     "2;1;2026-12-22T10:15:03+03:00;100;тысяча;297;включено;4,139;-2,14;0,000;4,14;-2,14;0",
     "строка 3, столбец «Частота, ТГц»: «тысяча» не целое число"},
    {"number_below_one",
     "0;1;2026-12-22T10:15:03+03:00;100;1000;297;включено;4,139;-2,14;0,000;4,14;-2,14;0",
     "строка 3, столбец «№»: «0» вне пределов 1…9223372036854775807"},
    {"time_without_offset",
     "2;1;2026-12-22 10:15:03;100;1000;297;включено;4,139;-2,14;0,000;4,14;-2,14;0",
     "строка 3, столбец «Время»: «2026-12-22 10:15:03» не время вида 2026-12-22T10:15:03+03:00"},
    {"light_neither_on_nor_off",
     "2;1;2026-12-22T10:15:03+03:00;100;1000;297;да;4,139;-2,14;0,000;4,14;-2,14;0",
     "строка 3, столбец «Свет»: «да» не «включено» и не «выключено»"},
    {"voltage_with_one_decimal",
     "2;1;2026-12-22T10:15:03+03:00;100;1000;297;включено;4,139;-2,1;0,000;4,14;-2,14;0",
     "строка 3, столбец «Напряжение, В»: «-2,1» не число с 2 знаками после запятой"},
    {"exact_current_not_a_number",
     "2;1;2026-12-22T10:15:03+03:00;100;1000;297;включено;4,139;-2,14;0,000;4,14;-2,14;0,0,1",
     "строка 3, столбец «Фототок точно, мкА»: «0,0,1» не число"},
    {"number_given_twice", kGoodRow, "строка 3: № 1 уже есть в строке 2"},
    {"quote_inside_a_plain_field", "2;1;2026-12-22T10:15:03+03:00;1\"00",
     "строка 3: кавычка внутри поля без кавычек"},
    {"quote_never_closed", "2;\"1;2026", "строка 3: кавычка не закрыта до конца файла"},
};

class BrokenLine : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenLine, FailsTheWholeImportNamingTheLine) {
  const std::string text = kHeaderRow + kGoodRow + "\r\n" + GetParam().line + "\r\n" +
                           "3;1;2026-12-22T10:15:03+03:00;100;1000;298;включено;4,139;-2,13;"
                           "0,005;4,14;-2,13;0,005\r\n";
  const journal::PointsCsvRead read = journal::readPointsCsv(kRussian, text);
  EXPECT_FALSE(read.ok);
  EXPECT_EQ(read.error, GetParam().error);
  EXPECT_TRUE(read.points.empty());
}

INSTANTIATE_TEST_SUITE_P(Csv, BrokenLine, testing::ValuesIn(kBrokenCases),
                         journal_test::caseName<BrokenCase>);

TEST(PointsCsv, ATableOfOtherColumnsIsRefused) {
  const journal::PointsCsvRead read =
      journal::readPointsCsv(kRussian, "№;Серия;Дата\r\n1;1;2026-12-22\r\n");
  EXPECT_FALSE(read.ok);
  EXPECT_EQ(read.error, "строка 1: в строке заголовков 3 столбцов вместо 13");
}

}  // namespace
