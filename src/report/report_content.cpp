// SPDX-License-Identifier: GPL-3.0-or-later
// Gathering the report's tables, plots and results from the journal.
#include "report/report_content.h"

#include <array>
#include <utility>

#include "journal/journal_runs.h"
#include "journal/table_defaults.h"
#include "texts/fit_texts.h"
#include "texts/seeds_text.h"
#include "texts/summary_text.h"
#include "texts/translation.h"

namespace report {
namespace {

// Turns the journal into the report's heading lines, sections, summary and conclusion. reportOf
// analyses the points once and passes that analysis to addSeries for one series after another, so
// a series' tables stay together. addSeries appends curves first, then saturation tables, then
// stopping tables, and only the last of these write to the summary. If none did, reportOf puts one
// line there itself.
constexpr const char* kTitle =
    QT_TRANSLATE_NOOP("report::ReportContent", "Отчёт по лабораторной работе №1 «Фотоэффект»");
constexpr const char* kCurveHeading =
    QT_TRANSLATE_NOOP("report::ReportContent", "Таблица 1-А. Фототок от напряжения");
constexpr const char* kSaturationHeading =
    QT_TRANSLATE_NOOP("report::ReportContent", "Таблица 1-1. Фототок насыщения от интенсивности");
constexpr const char* kStoppingHeading =
    QT_TRANSLATE_NOOP("report::ReportContent", "Таблица 1-2. Задерживающее напряжение от частоты");

// An empty field is replaced by kBlank, so its line stays in the report.
std::string orBlank(const std::string& text) {
  return text.empty() ? std::string(kBlank) : text;
}

// Takes the first and last points by position, so the points must be in order of time. The
// formatted dates are compared, not the times: two points on one day give a single date, points on
// different days give both with a dash. An empty journal gives today as it was passed in.
std::string workDate(const std::vector<journal::Point>& points, const std::string& today) {
  if (points.empty())
    return today;
  const std::string first = dateText(points.front().time);
  const std::string last = dateText(points.back().time);
  return first == last ? first : first + " — " + last;
}

// Drops only neighbouring repeats, so the groups of a series must stand together: 1, 1, 2 gives 1,
// 2, but 1, 2, 1 would stay as it is and have the sections of series 1 added twice.
std::vector<std::int32_t> seriesOf(const journal::Analysis& analysis) {
  std::vector<std::int32_t> series;
  for (const journal::CurveGroup& g : analysis.groups) {
    if (series.empty() || series.back() != g.key.series)
      series.push_back(g.key.series);
  }
  return series;
}

void addSeries(ReportContent& report, const std::vector<journal::Point>& points,
               const journal::Analysis& analysis, const ReportOptions& options,
               std::int32_t series) {
  using Kind = ReportSection::Kind;
  for (const journal::CurveGroup& g : analysis.groups) {
    // leftOut removes curve sections only; the tables below are still built from the whole
    // analysis.
    if (g.key.series != series || options.leftOut.contains(g.key))
      continue;
    // The fields are filled by position: after the table come the curve, saturation and stopping
    // plots, then the results. The one plot given must sit in the slot that matches the kind.
    ReportSection s{Kind::Curve,
                    texts::localized("report::ReportContent", kCurveHeading),
                    texts::groupTitle(g.key),
                    texts::curveTable(points, g),
                    plots::curvePlotOf(g),
                    {},
                    {},
                    {}};
    report.sections.push_back(std::move(s));
  }
  for (const texts::TableChoice& c : texts::frequencyChoices(analysis).items) {
    // A count below two gives no section, as a single point shows no dependence.
    if (c.series != series || journal::saturationCount(analysis, c.series, c.value) < 2)
      continue;
    ReportSection s{Kind::Saturation,
                    texts::localized("report::ReportContent", kSaturationHeading),
                    c.title,
                    texts::intensityTable(analysis, c.series, c.value),
                    {},
                    plots::saturationPlotOf(analysis, c),
                    {},
                    {}};
    // Read from the plot just stored in the section, so the line of text and the drawn fit come
    // from the same outcome.
    s.results = {plots::saturationLine(s.saturationPlot->outcome)};
    report.sections.push_back(std::move(s));
  }
  for (const texts::TableChoice& c : texts::intensityChoices(analysis).items) {
    // A table skipped here leaves no line in the summary either.
    if (c.series != series || journal::stoppingCount(analysis, c.series, c.value) < 2)
      continue;
    ReportSection s{Kind::Stopping,
                    texts::localized("report::ReportContent", kStoppingHeading),
                    c.title,
                    texts::frequencyTable(analysis, c.series, c.value),
                    {},
                    {},
                    plots::stoppingPlotOf(analysis, c),
                    {}};
    s.results = plots::planckLines(*s.stoppingPlot);
    // The fit is a reference into the section, so the section may be moved into the report only
    // after the summary lines are made.
    if (const auto& fit = s.stoppingPlot->outcome.fit) {
      std::size_t points = 0;
      // Adds up the points of every curve at this series and intensity, whatever leftOut holds:
      // curves of 12, 15 and 10 points give 37.
      for (const journal::CurveGroup& g : analysis.groups)
        points += g.key.series == c.series && g.key.intensity == c.value ? g.points.size() : 0;
      for (std::string& line : texts::planckSummaryLines(c.title, *fit, points))
        report.summary.push_back(std::move(line));
    } else {
      // A failed fit still gets its line, the table's title with the reason.
      report.summary.push_back(c.title + ": " +
                               texts::planckProblemText(s.stoppingPlot->outcome.problem));
    }
    report.sections.push_back(std::move(s));
  }
}

}  // namespace

std::string dateText(const std::string& time) {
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
  // Text in another form is returned unchanged. The check must come first, because std::stoi
  // throws on text that is not a number and the month becomes an array index below.
  if (!journal::isJournalTime(time))
    return time;
  // Month text 03 becomes 3 and picks index 2, "марта"; day 07 becomes 7 and so loses its zero.
  const int month = std::stoi(time.substr(5, 2));
  const int day = std::stoi(time.substr(8, 2));
  //: A date: %1 the day, %2 the month's name, %3 the year.
  return texts::withArgs(
      texts::localized("report::ReportContent", "%1 %2 %3 г."),
      {std::to_string(day),
       texts::localized("report::ReportContent", kMonths[static_cast<std::size_t>(month - 1)]),
       time.substr(0, 4)});
}

ReportContent reportOf(const journal::JournalHeader& header, const journal::Journal& journal,
                       const ReportOptions& options, std::string version,
                       const std::string& today) {
  const std::vector<journal::Point>& points = journal.points();
  const journal::Signature& signature = journal.signature();
  ReportContent report;
  report.title = texts::localized("report::ReportContent", kTitle);
  // The parameter is moved from here, which is why the version line below reads report.version.
  report.version = std::move(version);
  const auto line = [](const char* source, const std::string& value) {
    return texts::withArgs(texts::localized("report::ReportContent", source), {value});
  };
  report.lines = {
      line(QT_TRANSLATE_NOOP("report::ReportContent", "Студент: %1"), orBlank(signature.student)),
      line(QT_TRANSLATE_NOOP("report::ReportContent", "Группа: %1"), orBlank(signature.group)),
      line(QT_TRANSLATE_NOOP("report::ReportContent", "Дата выполнения работы: %1"),
           workDate(points, today)),
      line(QT_TRANSLATE_NOOP("report::ReportContent", "Версия программы: %1"), report.version)};
  // Inside this loop the name means the string and hides the lambda, which is used again right
  // after it.
  for (std::string& line :
       texts::seedsLines(journal::recordingRuns(header.programVersion, header.seed, journal)))
    report.lines.push_back(std::move(line));
  report.lines.push_back(line(QT_TRANSLATE_NOOP("report::ReportContent", "Точек в журнале: %1"),
                              std::to_string(points.size())));
  const journal::Analysis analysis = journal::analyse(points);
  for (const std::int32_t series : seriesOf(analysis))
    addSeries(report, points, analysis, options, series);
  if (report.summary.empty()) {
    // Fitting an empty set yields the problem whose text serves when no series had a stopping
    // table.
    report.summary.push_back(texts::planckProblemText(fit::fitPlanck({}).problem));
  }
  report.conclusionTitle = texts::localized("report::ReportContent", "Вывод");
  // Copied as the signature holds it; unlike the name and the group, an empty conclusion gets no
  // blank.
  report.conclusion = signature.conclusion;
  return report;
}

}  // namespace report
