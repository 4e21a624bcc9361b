// SPDX-License-Identifier: GPL-3.0-or-later
// The printable report's own words: its title, the tables' headings, the
// lines of the signature and the run, the date as the report prints it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "texts/lexicon.h"

namespace texts {

// "Отчёт по лабораторной работе №1 «Фотоэффект»".
std::string reportTitle(const Lexicon& lexicon);

// The heading of a table of the report.
enum class ReportTable { Curve, Saturation, Stopping };
// "Таблица 1-А. Фототок от напряжения" and the headings of tables 1-1 and 1-2.
std::string reportTableHeading(const Lexicon& lexicon, ReportTable table);

// The lines of the signature and the run: "Студент: %1", "Группа: %1",
// "Дата выполнения работы: %1", "Версия программы: %1", each with its value.
std::string reportStudentLine(const Lexicon& lexicon, const std::string& student);
std::string reportGroupLine(const Lexicon& lexicon, const std::string& group);
std::string reportDateLine(const Lexicon& lexicon, const std::string& date);
std::string reportVersionLine(const Lexicon& lexicon, const std::string& version);
// "Точек в журнале: %1".
std::string reportPointCountLine(const Lexicon& lexicon, std::size_t points);
// "Таблицы 1-А, групп 1 из 11: Серия 1, 100 мВт/м², 1000 ТГц": the groups
// `printed` with a table 1-А (their titles) of `groups` in the journal.
std::string reportCurveTablesLine(const Lexicon& lexicon, const std::vector<std::string>& printed,
                                  std::size_t groups);
// "Вывод".
std::string reportConclusionTitle(const Lexicon& lexicon);
// "Результаты", the heading of the fits' summary.
std::string reportResultsTitle(const Lexicon& lexicon);
// The numbering of a page, "стр. %1 из %2" (%1 the page, %2 how many).
std::string reportPageNumberTemplate(const Lexicon& lexicon);

// The date of a journal time "2026-12-22T10:15:03+03:00" as the report
// prints it, "22 декабря 2026 г."; `time` unchanged when it is no journal
// time.
std::string reportDateText(const Lexicon& lexicon, const std::string& time);

}  // namespace texts
