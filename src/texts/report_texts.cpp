// SPDX-License-Identifier: GPL-3.0-or-later
// The report's words, in the run's language.
#include "texts/report_texts.h"

#include <array>

#include "journal/journal_point.h"
#include "texts/translation.h"

namespace texts {

namespace {

// Builds the report's headings and lines from Russian source strings that the lexicon turns into
// the run's language. Lines holding a value go through withArgs, mostly by way of withValue, so a
// translation may put the value anywhere in its sentence. Texts shared with the desktop's document
// and printer are looked up in those classes' contexts instead of this one. Each function depends
// only on its arguments.
constexpr const char* kContext = "report::ReportContent";

// The source must contain %1, or the value is silently dropped. The value itself is not scanned
// again, so a name containing "%1" is printed as typed.
std::string withValue(const Lexicon& lexicon, const char* source, const std::string& value) {
  return withArgs(lexicon.localized(kContext, source), {value});
}

}  // namespace

std::string reportTitle(const Lexicon& lexicon) {
  return lexicon.localized("report::ReportContent", "Отчёт по лабораторной работе №1 «Фотоэффект»");
}

// The literals stand directly in the calls, with the context spelled out, so that lupdate can
// collect them.
std::string reportTableHeading(const Lexicon& lexicon, ReportTable table) {
  switch (table) {
    case ReportTable::Curve:
      return lexicon.localized("report::ReportContent", "Таблица 1-А. Фототок от напряжения");
    case ReportTable::Saturation:
      return lexicon.localized("report::ReportContent",
                               "Таблица 1-1. Фототок насыщения от интенсивности");
    // Stopping leaves the switch and shares the final return with any value outside the
    // enumerators, so a heading always comes back.
    case ReportTable::Stopping:
      break;
  }
  return lexicon.localized("report::ReportContent",
                           "Таблица 1-2. Задерживающее напряжение от частоты");
}

std::string reportStudentLine(const Lexicon& lexicon, const std::string& student) {
  return withValue(lexicon, QT_TRANSLATE_NOOP("report::ReportContent", "Студент: %1"), student);
}

std::string reportGroupLine(const Lexicon& lexicon, const std::string& group) {
  return withValue(lexicon, QT_TRANSLATE_NOOP("report::ReportContent", "Группа: %1"), group);
}

std::string reportDateLine(const Lexicon& lexicon, const std::string& date) {
  return withValue(lexicon,
                   QT_TRANSLATE_NOOP("report::ReportContent", "Дата выполнения работы: %1"), date);
}

std::string reportVersionLine(const Lexicon& lexicon, const std::string& version) {
  return withValue(lexicon, QT_TRANSLATE_NOOP("report::ReportContent", "Версия программы: %1"),
                   version);
}

// The temporary string from to_string lives until the whole return expression is done, which
// outlasts the views withArgs takes of it.
std::string reportPointCountLine(const Lexicon& lexicon, std::size_t points) {
  return withValue(lexicon, QT_TRANSLATE_NOOP("report::ReportContent", "Точек в журнале: %1"),
                   std::to_string(points));
}

// Both counts are printed as given; nothing checks that printed is no longer than groups.
std::string reportCurveTablesLine(const Lexicon& lexicon, const std::vector<std::string>& printed,
                                  std::size_t groups) {
  std::string list;
  // Titles contain commas themselves, so a semicolon parts them: "Серия 1, 100 мВт/м²; Серия 2,
  // 100 мВт/м²".
  for (const std::string& title : printed)
    list += (list.empty() ? "" : "; ") + title;
  // With no titles the line ends in the word for "none" rather than in a bare colon, while %1
  // reads 0.
  if (printed.empty())
    list = lexicon.localized("report::ReportContent", "нет");
  //: %1 the groups with a table 1-А, %2 all groups, %3 the list of the first.
  return withArgs(lexicon.localized("report::ReportContent", "Таблицы 1-А, групп %1 из %2: %3"),
                  {std::to_string(printed.size()), std::to_string(groups), list});
}

std::string reportConclusionTitle(const Lexicon& lexicon) {
  return lexicon.localized("report::ReportContent", "Вывод");
}

std::string reportDateText(const Lexicon& lexicon, const std::string& time) {
  // The names are in the genitive, as a Russian date needs after the day. They are only marked
  // here and translated at lookup, because a static table cannot depend on the lexicon of one
  // call.
  static constexpr std::array<const char*, 12> kMonths = {
      QT_TRANSLATE_NOOP("report::ReportContent", "января"),
      QT_TRANSLATE_NOOP("report::ReportContent", "февраля"),
      QT_TRANSLATE_NOOP("report::ReportContent", "марта"),
      QT_TRANSLATE_NOOP("report::ReportContent", "апреля"),
      QT_TRANSLATE_NOOP("report::ReportContent", "мая"),
      QT_TRANSLATE_NOOP("report::ReportContent", "июня"),
      QT_TRANSLATE_NOOP("report::ReportContent", "июля"),
      QT_TRANSLATE_NOOP("report::ReportContent", "августа"),
      QT_TRANSLATE_NOOP("report::ReportContent", "сентября"),
      QT_TRANSLATE_NOOP("report::ReportContent", "октября"),
      QT_TRANSLATE_NOOP("report::ReportContent", "ноября"),
      QT_TRANSLATE_NOOP("report::ReportContent", "декабря")};
  // This check must come before the fixed offsets below: substr and stoi throw on text that is too
  // short or has no digits there.
  if (!journal::isJournalTime(time))
    return time;
  // For "2026-12-05T10:15:03+03:00" this reads 12, whose name sits at index 11. The lookup relies
  // on the check above to admit only months 1 to 12.
  const int month = std::stoi(time.substr(5, 2));
  // Going through a number drops the leading zero: "05" is printed as 5.
  const int day = std::stoi(time.substr(8, 2));
  //: A date: %1 the day, %2 the month's name, %3 the year.
  return withArgs(lexicon.localized("report::ReportContent", "%1 %2 %3 г."),
                  {std::to_string(day),
                   lexicon.localized(kContext, kMonths[static_cast<std::size_t>(month - 1)]),
                   time.substr(0, 4)});
}

// In the contexts of the desktop's report document and printer, which write
// them too.
std::string reportResultsTitle(const Lexicon& lexicon) {
  return lexicon.localized("report::ReportDocument", "Результаты");
}

// Returned with %1 and %2 still in place, for the caller to fill on each page.
std::string reportPageNumberTemplate(const Lexicon& lexicon) {
  return lexicon.localized("report::ReportPrinter", "стр. %1 из %2");
}

}  // namespace texts
