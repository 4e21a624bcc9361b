// SPDX-License-Identifier: GPL-3.0-or-later
// Gathering the report's tables, plots and results from the journal.
#include "report_content/report_content.h"

#include <utility>

#include "journal/curve_extent.h"
#include "journal/journal_analysis.h"
#include "journal/journal_runs.h"
#include "journal/table_defaults.h"
#include "texts/fit_texts.h"
#include "texts/report_texts.h"
#include "texts/seeds_text.h"
#include "texts/summary_text.h"

namespace report {
namespace {

// Only a truly empty string becomes the blank; a field holding just spaces is printed as it
// stands.
std::string orBlank(const std::string& text) {
  return text.empty() ? std::string(kBlank) : text;
}

// Takes the first and last points in journal order, not the earliest and latest times. `today` is
// used only when there are no points, and that check must come first because front() and back()
// need a non-empty vector.
std::string workDate(const texts::Lexicon& lexicon, const std::vector<journal::Point>& points,
                     const std::string& today) {
  if (points.empty())
    return today;
  const std::string first = texts::reportDateText(lexicon, points.front().time);
  const std::string last = texts::reportDateText(lexicon, points.back().time);
  // The dates are compared as printed, so two points whose times give the same text yield one date
  // instead of a range.
  return first == last ? first : first + " — " + last;
}

// Compares each group only with the last series kept, so it relies on the groups of one series
// standing together: series 1, 1, 2, 2 give 1, 2, while 1, 2, 1 would list series 1 twice and
// repeat its sections.
std::vector<std::int32_t> seriesOf(const journal::Analysis& analysis) {
  std::vector<std::int32_t> series;
  for (const journal::CurveGroup& g : analysis.groups) {
    if (series.empty() || series.back() != g.key.series)
      series.push_back(g.key.series);
  }
  return series;
}

// Appends the sections of one series in the order curves, saturation, stopping. Each loop goes
// through the whole analysis and filters by series. Only the stopping loop also writes to the
// summary.
void addSeries(const texts::Lexicon& lexicon, ReportContent& report,
               const std::vector<journal::Point>& points, const journal::Analysis& analysis,
               const ReportOptions& options, std::int32_t series) {
  using Kind = ReportSection::Kind;
  for (const journal::CurveGroup& g : analysis.groups) {
    if (g.key.series != series || !printsCurveTable(options, g))
      continue;
    ReportSection s{Kind::Curve,
                    texts::reportTableHeading(lexicon, texts::ReportTable::Curve),
                    texts::groupTitle(lexicon, g),
                    texts::curveTable(lexicon, points, g),
                    plots::curvePlotOf(lexicon, g),
                    {},
                    {},
                    {}};
    report.sections.push_back(std::move(s));
  }
  for (const texts::TableChoice& c : texts::frequencyChoices(lexicon, analysis).items) {
    // `c.value` is a frequency in this loop and an intensity in the next one; the count and table
    // calls have to match.
    if (c.series != series || journal::saturationCount(analysis, c.series, c.value) < 2)
      continue;
    ReportSection s{Kind::Saturation,
                    texts::reportTableHeading(lexicon, texts::ReportTable::Saturation),
                    c.title,
                    texts::intensityTable(lexicon, analysis, c.series, c.value),
                    {},
                    plots::saturationPlotOf(analysis, c),
                    {},
                    {}};
    // Reads the plot just stored in the section, so it must run before the section is moved into
    // the report.
    s.results = {plots::saturationLine(lexicon, s.saturationPlot->outcome)};
    report.sections.push_back(std::move(s));
  }
  for (const texts::TableChoice& c : texts::intensityChoices(lexicon, analysis).items) {
    if (c.series != series || journal::stoppingCount(analysis, c.series, c.value) < 2)
      continue;
    ReportSection s{Kind::Stopping,
                    texts::reportTableHeading(lexicon, texts::ReportTable::Stopping),
                    c.title,
                    texts::frequencyTable(lexicon, analysis, c.series, c.value),
                    {},
                    {},
                    plots::stoppingPlotOf(analysis, c),
                    {}};
    s.results = plots::planckLines(lexicon, *s.stoppingPlot);
    if (const auto& fit = s.stoppingPlot->outcome.fit) {
      // Counts the measured points of every group at this series and intensity, over all
      // frequencies, not the stopping voltages fitted: groups of 10, 12 and 8 points give 30.
      // Inside this block the name hides the `points` parameter.
      std::size_t points = 0;
      for (const journal::CurveGroup& g : analysis.groups)
        points += g.key.series == c.series && g.key.intensity == c.value ? g.points.size() : 0;
      for (std::string& line : texts::planckSummaryLines(lexicon, c.title, *fit, points))
        report.summary.push_back(std::move(line));
    } else {
      report.summary.push_back(c.title + ": " +
                               texts::planckProblemText(lexicon, s.stoppingPlot->outcome.problem));
    }
    // The stopping voltages the student left out, under the fit's summary.
    if (!s.stoppingPlot->outOfFit.empty()) {
      std::vector<double> frequencies;
      for (const fit::StoppingPoint& p : s.stoppingPlot->outOfFit)
        frequencies.push_back(p.frequencyTHz);
      report.summary.push_back(texts::outOfFitText(lexicon, frequencies));
    }
    report.sections.push_back(std::move(s));
  }
}

}  // namespace

bool printsCurveTable(const ReportOptions& options, const journal::CurveGroup& group) {
  // A group's own entry wins in both directions: false drops its table even under All, and true
  // prints it even under None.
  if (const auto chosen = options.chosen.find(group.key); chosen != options.chosen.end())
    return chosen->second;
  switch (options.groups) {
    case ReportOptions::Groups::Curves:
      return journal::isCurrentVoltageCurve(group);
    case ReportOptions::Groups::All:
      return true;
    case ReportOptions::Groups::None:
      return false;
  }
  // Reached only if `groups` holds a value outside the enumerators; no table is printed then.
  return false;
}

// Uses the same test as addSeries, so the groups named here are those that get a table. The total
// passed on counts every group, printed or not.
std::string curveTablesLine(const texts::Lexicon& lexicon, const journal::Analysis& analysis,
                            const ReportOptions& options) {
  std::vector<std::string> printed;
  for (const journal::CurveGroup& g : analysis.groups) {
    if (printsCurveTable(options, g))
      printed.push_back(texts::groupTitle(lexicon, g));
  }
  return texts::reportCurveTablesLine(lexicon, printed, analysis.groups.size());
}

ReportContent reportOf(const texts::Lexicon& lexicon, const journal::JournalHeader& header,
                       const journal::Journal& journal, const ReportOptions& options,
                       std::string version, const std::string& today) {
  const std::vector<journal::Point>& points = journal.points();
  const journal::Signature& signature = journal.signature();
  ReportContent report;
  report.title = texts::reportTitle(lexicon);
  // The parameter is moved from here, so the version line below reads `report.version` instead.
  report.version = std::move(version);
  report.lines = {texts::reportStudentLine(lexicon, orBlank(signature.student)),
                  texts::reportGroupLine(lexicon, orBlank(signature.group)),
                  texts::reportDateLine(lexicon, workDate(lexicon, points, today)),
                  texts::reportVersionLine(lexicon, report.version)};
  for (std::string& line : texts::seedsLines(
           lexicon, journal::recordingRuns(header.programVersion, header.seed, journal)))
    report.lines.push_back(std::move(line));
  report.lines.push_back(texts::reportPointCountLine(lexicon, points.size()));
  // Analysed once, so the line naming the tables, the tables themselves and the fits all rest on
  // the same groups.
  const journal::Analysis analysis = journal::analyseJournal(journal);
  report.lines.push_back(curveTablesLine(lexicon, analysis, options));
  for (const std::int32_t series : seriesOf(analysis))
    addSeries(lexicon, report, points, analysis, options, series);
  // With no intensity qualifying for a stopping table, nothing has been added to the summary.
  // Fitting an empty set of points supplies the problem to print, worded by the same function as a
  // failed fit.
  if (report.summary.empty()) {
    report.summary.push_back(texts::planckProblemText(lexicon, fit::fitPlanck({}).problem));
  }
  report.conclusionTitle = texts::reportConclusionTitle(lexicon);
  // Copied as it is, without orBlank, so an empty conclusion stays empty for the code that lays
  // out the page.
  report.conclusion = signature.conclusion;
  return report;
}

}  // namespace report
