// SPDX-License-Identifier: GPL-3.0-or-later
// What the readers of the journal file and of the CSV table say about what
// they cannot read or skip, and why a record cannot be made: every message
// of the journal's files, in words, from the numbers and quoted texts of a
// journal::FileProblem or a journal::Refusal.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "journal/file_problem.h"
#include "journal/journal.h"
#include "texts/lexicon.h"

namespace texts {

// "строка 3".
std::string lineText(const Lexicon& lexicon, std::size_t line);

// A problem of a journal file's line, after "строка N: ", e.g. "поле
// «частота»: «abc» не целое число".
std::string journalFileProblemText(const Lexicon& lexicon, const journal::FileProblem& problem);

// "строка 3: " and the problem: the error of a file that does not read.
std::string journalLineErrorText(const Lexicon& lexicon, std::size_t line,
                                 const journal::FileProblem& problem);

// The warnings of lines the reader skips: a torn one ("строка 9 оборвана (нет
// конца строки) и пропущена"), a last one that does not parse, and an event
// that cannot apply ("строка 13 пропущена: точки № 99 нет в журнале").
std::string tornLineText(const Lexicon& lexicon, std::size_t line);
std::string unreadableLastLineText(const Lexicon& lexicon, std::size_t line,
                                   const journal::FileProblem& problem);
std::string skippedLineText(const Lexicon& lexicon, std::size_t line,
                            const journal::Refusal& refusal);

// "строка 1: заголовок журнала оборван (нет конца строки)".
std::string tornHeaderText(const Lexicon& lexicon);

// Why an event cannot apply, e.g. "нечего отменять"; empty when it applied.
std::string refusalText(const Lexicon& lexicon, const journal::Refusal& refusal);

// The error box's text when every point number is used.
std::string numbersExhaustedText(const Lexicon& lexicon, std::int64_t lastNumber);

// A problem of a CSV cell, after its place, e.g. "«abc» не целое число".
std::string csvCellProblemText(const Lexicon& lexicon, const journal::FileProblem& problem);

// The CSV reader's errors, each naming its line: a bad cell ("строка 5,
// столбец «Частота, ТГц»: «abc» не целое число"), the header row's count and
// names, a row's count, a number given twice, no header row, and the quotes.
std::string csvCellErrorText(const Lexicon& lexicon, std::size_t line, const std::string& column,
                             const journal::FileProblem& problem);
std::string csvHeaderCountText(const Lexicon& lexicon, std::size_t found, std::size_t expected);
std::string csvColumnNameText(const Lexicon& lexicon, std::size_t column, const std::string& found,
                              const std::string& expected);
std::string csvFieldCountText(const Lexicon& lexicon, std::size_t line, std::size_t found,
                              std::size_t expected);
std::string csvNumberTwiceText(const Lexicon& lexicon, std::size_t line, std::int64_t number,
                               std::size_t firstLine);
std::string csvNoHeaderText(const Lexicon& lexicon);
std::string csvQuoteInsideText(const Lexicon& lexicon, std::size_t line);
std::string csvAfterQuoteText(const Lexicon& lexicon, std::size_t line, char separator);
std::string csvUnclosedQuoteText(const Lexicon& lexicon, std::size_t line);

}  // namespace texts
