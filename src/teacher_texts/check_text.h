// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's check as the teacher reads it: a table of texts, one line per
// row of the check, for the terminal, the spreadsheet and the window alike
// (UTF-8, decimal commas).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "teacher/teacher_check.h"
#include "texts/translation.h"

namespace teacher {

inline constexpr const char* kPassed = QT_TRANSLATE_NOOP("teacher::Check", "зачтено");
inline constexpr const char* kFailed = QT_TRANSLATE_NOOP("teacher::Check", "не зачтено");
inline constexpr const char* kDamagedText =
    QT_TRANSLATE_NOOP("teacher::Check", "запись повреждена или не для этого ключа");

// The table's columns, in order.
enum class Column : std::size_t {
  kFile,
  kStudent,
  kGroup,
  kSeries,
  kPoints,
  kOrigin,         // where the sealed value came from
  kTrueValue,      // A true, eV
  kWorkFunction,   // A ± σ, eV
  kSigmas,         // (A - A true) / σ
  kPlanck,         // h ± σ
  kPlanckPercent,  // h from the tabulated one, %
  kPlanckSigmas,   // h from the tabulated one, σ
  kVerdict,   // "зачтено", "не зачтено: " and the limits it missed, or why none
  kReadings,  // the points recomputed: all agree, or how many do not and the first
  kJournal,   // the file cut, points deleted, numbers missing, lines skipped
  kCopies,    // "копия: " and the files it is a copy of
  kCount
};

inline constexpr std::size_t columnIndex(Column c) {
  return static_cast<std::size_t>(c);
}

// The header and the cells of every row, by Column. `files` names the
// journals by their index, `readErrors` says why each did not read.
// The cells hold the students' texts as they stand: escapeControls() and
// spreadsheetSafe() make them safe where they go.
struct CheckTable {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;
  // For each row, the cells of kOrigin, kReadings, kJournal and kCopies
  // worth a line of their own in the narrow form: a value the student chose
  // or of unknown origin, points that disagree, anything the file says of
  // itself, copies.
  std::vector<std::vector<Column>> notes;
};

CheckTable checkTable(const texts::Lexicon& lexicon, const std::vector<CheckRow>& rows,
                      const std::vector<std::string>& files,
                      const std::vector<std::string>& readErrors,
                      const CheckThresholds& thresholds = {});

// The verdict's cell alone: "зачтено", "не зачтено: " with the limits the
// row missed, or why the row has none.
std::string verdictText(const texts::Lexicon& lexicon, const CheckRow& row,
                        const std::string& readError, const CheckThresholds& thresholds = {});

// The table as aligned columns for a terminal, every column on one line per
// row (the wide form), each line ended by "\n"; control characters escaped.
std::string aligned(const CheckTable& table);

// The table for a terminal `width` characters wide: for each journal a line
// with its file, student and group, then a line per series with its
// numbers and verdict, and under it what else its row says (the origin of a
// chosen value, points that disagree, what the file says of itself,
// copies), wrapped to the width; control characters escaped.
std::string narrow(const texts::Lexicon& lexicon, const CheckTable& table, std::size_t width = 100);

// `text` broken at spaces into lines of at most `width` characters, each
// ended by "\n", the lines after the first indented by `indent` spaces.
std::string wrappedText(const std::string& text, std::size_t width, std::size_t indent = 0);

// The table as CSV (";" between fields, CR LF, UTF-8 with no byte-order
// mark), every cell safe for a spreadsheet.
std::string csvOf(const CheckTable& table);

// The thresholds as the check's last line says them.
std::string thresholdsText(const texts::Lexicon& lexicon, const CheckThresholds& thresholds);

}  // namespace teacher
