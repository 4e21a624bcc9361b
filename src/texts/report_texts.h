// SPDX-License-Identifier: GPL-3.0-or-later
// The printable report's own words: its title, the tables' headings, the
// lines of the signature and the run, the date as the report prints it.
#pragma once

#include <cstddef>
#include <string>

namespace texts {

// "Отчёт по лабораторной работе №1 «Фотоэффект»".
std::string reportTitle();

// The heading of a table of the report.
enum class ReportTable { Curve, Saturation, Stopping };
// "Таблица 1-А. Фототок от напряжения" and the headings of tables 1-1 and 1-2.
std::string reportTableHeading(ReportTable table);

// The lines of the signature and the run: "Студент: %1", "Группа: %1",
// "Дата выполнения работы: %1", "Версия программы: %1", each with its value.
std::string reportStudentLine(const std::string& student);
std::string reportGroupLine(const std::string& group);
std::string reportDateLine(const std::string& date);
std::string reportVersionLine(const std::string& version);
// "Точек в журнале: %1".
std::string reportPointCountLine(std::size_t points);
// "Вывод".
std::string reportConclusionTitle();

// The date of a journal time "2026-12-22T10:15:03+03:00" as the report
// prints it, "22 декабря 2026 г."; `time` unchanged when it is no journal
// time.
std::string reportDateText(const std::string& time);

}  // namespace texts
