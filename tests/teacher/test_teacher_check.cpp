// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the teacher's check on journal files: the true work functions
// from their sealed records, the verdicts and their thresholds, journals
// with no record, changed, moved or foreign records, copies, and the
// table's texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "class_journals.h"
#include "journal_file/journal_file.h"
#include "journal_file/points_csv.h"
#include "lexicons.h"
#include "model/work_function.h"
#include "teacher/teacher_check.h"
#include "teacher/teacher_keys.h"
#include "teacher_texts/check_text.h"

using test_support::kRussian;

namespace {

using teacher::RowStatus;

constexpr const char* kRunA = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa";
constexpr const char* kRunB = "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb";

journal::JournalRead readText(const std::string& text) {
  journal::JournalRead read = journal::readJournal(kRussian, text);
  EXPECT_TRUE(read.ok) << read.error;
  return read;
}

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
  std::size_t line = 0;
  for (int k = 0; k <= n; ++k)
    line = text.find("работа выхода запечатана", line + 1);
  at = text.find("запечатано=", line) + std::string("запечатано=").size();
  size = text.find('\n', at) - at;
  return text;
}

class TeacherCheck : public testing::Test {
 protected:
  teacher::KeyPair pair_ = teacher::makeKeyPair();
};

TEST_F(TeacherCheck, ACarefulStudentsTwoSeriesPassWithTheirTrueWorkFunctions) {
  // A drawn value of the table, then one typed in the dialog.
  const std::string text = class_journals::journalText({4.5, 2.0123}, &pair_.publicKey, kRunA, 17);
  const std::vector<teacher::CheckRow> rows = check({text}, pair_.secretKey);
  ASSERT_EQ(rows.size(), 2u);
  for (std::size_t s = 0; s < 2; ++s) {
    const teacher::CheckRow& row = rows[s];
    EXPECT_EQ(row.series, static_cast<std::int32_t>(s + 1));
    EXPECT_EQ(row.status, RowStatus::kVerdict);
    EXPECT_EQ(row.points, 40);
    EXPECT_EQ(row.trueWorkFunction, s == 0 ? 4.5 : 2.0123);
    EXPECT_NEAR(row.fit.workFunction, row.trueWorkFunction, 0.02);
    EXPECT_LE(std::abs(row.workFunctionSigmas), 2.0);
    EXPECT_LE(std::abs(row.planckPercent), 1.0);
    EXPECT_TRUE(row.passed);
    EXPECT_TRUE(row.sameRun.empty());
  }
  EXPECT_TRUE(teacher::everyRowHasVerdict(rows));
}

TEST_F(TeacherCheck, EveryWorkFunctionOfTheTableMeasuredCarefullyPasses) {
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
  const double off = std::abs(row.workFunctionDifference);
  const double percent = std::abs(row.planckPercent);
  struct Case {
    const char* name;
    teacher::CheckThresholds thresholds;
    bool passed;
  };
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
  class_journals::seal(lied, pair_.publicKey, kRunA, 3, 2.39);
  for (const journal::Point& p : read.journal.points())
    lied.record(p.time, p.settings, p.readings);
  const teacher::CheckRow failed =
      check({journal::journalText({"1.1.0", 3}, lied)}, pair_.secretKey).front();
  EXPECT_EQ(failed.status, RowStatus::kVerdict);
  EXPECT_FALSE(failed.passed);
  EXPECT_NEAR(failed.workFunctionDifference, -0.12, 0.02);
}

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
    t.replace(runAt, 32, kRunB);
    tampered.push_back({"moved_from_another_run", t});
  }
  {
    // The boxes kept, the series on their journal lines swapped.
    std::string t = class_journals::journalText({4.5, 2.15}, &pair_.publicKey, kRunA, 17);
    const std::string first = "запечатана\tсерия=1\t";
    const std::string second = "запечатана\tсерия=2\t";
    const std::size_t one = t.find(first);
    const std::size_t two = t.find(second);
    t.replace(one, first.size(), second);
    t.replace(two, second.size(), first);
    tampered.push_back({"series_swapped", t});
  }
  tampered.push_back({"another_seed", [&good] {
                        std::string t = good;
                        const std::size_t at = t.find("зерно=17");
                        return t.replace(at, std::string("зерно=17").size(), "зерно=18");
                      }()});
  const teacher::KeyPair other = teacher::makeKeyPair();
  tampered.push_back(
      {"sealed_for_another_key", class_journals::journalText({4.5}, &other.publicKey, kRunA, 17)});

  for (const Tampered& t : tampered) {
    const std::vector<teacher::CheckRow> rows = check({t.text}, pair_.secretKey);
    ASSERT_FALSE(rows.empty()) << t.name;
    EXPECT_EQ(rows.front().status, RowStatus::kDamaged) << t.name;
    EXPECT_FALSE(teacher::everyRowHasVerdict(rows)) << t.name;
  }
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
  const std::vector<teacher::CheckRow> rows = check({a, b, a}, pair_.secretKey);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].sameRun, std::vector<std::size_t>{2});
  EXPECT_TRUE(rows[1].sameRun.empty());
  EXPECT_EQ(rows[2].sameRun, std::vector<std::size_t>{0});
  // The copies keep their verdicts.
  EXPECT_TRUE(teacher::everyRowHasVerdict(rows));

  const teacher::CheckTable table =
      teacher::checkTable(kRussian, rows, {"a.journal", "b.journal", "c.journal"}, {"", "", ""});
  ASSERT_EQ(table.rows.size(), 3u);
  EXPECT_EQ(table.rows[0].back(), "копия: тот же запуск, что и «c.journal»");
  EXPECT_EQ(table.rows[1].back(), "");
}

TEST_F(TeacherCheck, TheTableSaysEachRowAsTheTeacherReadsIt) {
  // The first journal signed by its student (through its file), the second
  // not signed at all.
  journal::JournalRead signedRead =
      readText(class_journals::journalText({4.5, 2.0123}, &pair_.publicKey, kRunA, 1));
  ASSERT_TRUE(signedRead.journal.sign(journal::SignatureField::Student, "Иванова Мария"));
  ASSERT_TRUE(signedRead.journal.sign(journal::SignatureField::Group, "ФЗ-21; поток 2"));
  ASSERT_TRUE(signedRead.journal.sign(journal::SignatureField::Conclusion, "h как в таблице"));
  const std::string good = journal::journalText({"1.1.0", 1}, signedRead.journal);
  const std::string noKey = class_journals::journalText({4.5}, nullptr, kRunB, 2);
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
  EXPECT_EQ(first[5], "4,50");
  EXPECT_EQ(table.rows[1][1], "Иванова Мария");
  EXPECT_EQ(table.rows[1][5], "2,0123");
  EXPECT_EQ(first[11], teacher::kPassed);
  EXPECT_NE(first[6].find(" ± "), std::string::npos) << first[6];
  for (std::size_t r = 2; r < 4; ++r) {
    EXPECT_EQ(table.rows[r][1], "") << r;
    EXPECT_EQ(table.rows[r][2], "") << r;
  }
  EXPECT_EQ(table.rows[2][3], "1");
  EXPECT_EQ(table.rows[2][5], "");
  EXPECT_EQ(table.rows[2][11],
            "нет запечатанной работы выхода (журнал без ключа преподавателя, импорт CSV или "
            "версия 1.0.0)");
  EXPECT_EQ(table.rows[3][11], "журнал не читается: файл или папка не найдены");

  const std::string text = teacher::aligned(table);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 5);
  // The columns line up by the characters shown: the series of every row
  // starts where its title does, signed or not.
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find('\n', at);
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  const auto column = [](const std::string& line, const std::string& cell) {
    const std::string before = line.substr(0, line.find(cell));
    return std::count_if(before.begin(), before.end(),
                         [](char c) { return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U; });
  };
  EXPECT_EQ(column(lines[1], "Иванова Мария"), column(lines[0], "студент"));
  EXPECT_EQ(column(lines[1], "ФЗ-21"), column(lines[0], "группа"));
  EXPECT_EQ(column(lines[1], "  1  ") + 2, column(lines[0], "серия"));
  EXPECT_EQ(column(lines[3], "  1  ") + 2, column(lines[0], "серия"));
  const std::string csv = teacher::csvOf(table);
  EXPECT_EQ(csv.substr(0, csv.find("\r\n")),
            "файл;студент;группа;серия;точек;A истинная, эВ;A ± σ, эВ;(A − A истинная)/σ;"
            "h ± σ, 10⁻³⁴ Дж·с;h от табличного, %;h от табличного, σ;итог;копия");
  // A group with the separator in it is quoted; a journal with no signature
  // leaves both fields empty.
  EXPECT_NE(csv.find("\r\nivanov.journal;Иванова Мария;\"ФЗ-21; поток 2\";1;40;4,50;"),
            std::string::npos)
      << csv;
  EXPECT_NE(csv.find("\r\npetrov.journal;;;1;40;;;"), std::string::npos) << csv;
  EXPECT_EQ(teacher::thresholdsText(kRussian, {}),
            "зачтено: A не дальше 3,0 σ и 0,050 эВ от истинной, h не дальше 5,0 % от "
            "табличного");
}

}  // namespace
