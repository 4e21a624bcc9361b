// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's check as the teacher reads it: a table of texts, one line per
// row of the check, for the terminal, the spreadsheet and the window alike
// (UTF-8, decimal commas).
#pragma once

#include <string>
#include <vector>

#include "teacher/teacher_check.h"
#include "texts/translation.h"

namespace teacher {

inline constexpr const char* kPassed = QT_TRANSLATE_NOOP("teacher::Check", "зачтено");
inline constexpr const char* kFailed = QT_TRANSLATE_NOOP("teacher::Check", "не зачтено");
inline constexpr const char* kDamagedText =
    QT_TRANSLATE_NOOP("teacher::Check", "запись повреждена или не для этого ключа");

// The header and the cells of every row: file, the student and group as the
// journal's signature has them (empty when it has none), series, points, the
// true A, the student's A ± σ and its difference in σ, h ± σ, its deviation
// from the tabulated h in per cent and in σ, and the verdict (or why there is
// none), "копия" and the files of the same run when it is a copy. `files`
// names the journals by their index.
struct CheckTable {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;
};

CheckTable checkTable(const texts::Lexicon& lexicon, const std::vector<CheckRow>& rows,
                      const std::vector<std::string>& files,
                      const std::vector<std::string>& readErrors);

// The verdict's cell alone: "зачтено", "не зачтено", or why the row has none.
std::string verdictText(const texts::Lexicon& lexicon, const CheckRow& row,
                        const std::string& readError);

// The table as aligned columns for a terminal, each line ended by "\n".
std::string aligned(const CheckTable& table);

// The table as CSV (";" between fields, CR LF, UTF-8 with no byte-order mark).
std::string csvOf(const CheckTable& table);

// The thresholds as the check's last line says them.
std::string thresholdsText(const texts::Lexicon& lexicon, const CheckThresholds& thresholds);

}  // namespace teacher
