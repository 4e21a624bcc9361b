// SPDX-License-Identifier: GPL-3.0-or-later
// What the printable report of the journal holds: the title, the student's
// signature and the run's particulars, a summary of every fit, then every
// table of the journal that gives a result, each with its plot's numbers
// and its results (plain C++, no Qt). Nothing in it depends on what the
// journal window shows.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "journal/curve_analysis.h"
#include "journal/journal.h"
#include "journal_file/journal_file.h"
#include "plot_data/plot_data.h"
#include "texts/journal_tables.h"

namespace report {

// One table of the report with its plot and the lines under the plot.
struct ReportSection {
  enum class Kind { Curve, Saturation, Stopping };
  Kind kind = Kind::Curve;
  std::string heading;  // "Таблица 1-А. Фототок от напряжения"
  std::string subject;  // the group's, "Серия 1, 100 мВт/м², 1000 ТГц"
  texts::TextTable table;
  std::optional<plots::CurvePlotData> curvePlot;
  std::optional<plots::SaturationPlotData> saturationPlot;
  std::optional<plots::StoppingPlotData> stoppingPlot;
  std::vector<std::string> results;  // under the plot
};

struct ReportContent {
  std::string title;  // "Отчёт по лабораторной работе №1 «Фотоэффект»"
  std::vector<std::string> lines;  // the signature and the particulars, one per line
  std::vector<std::string> summary;
  std::string conclusionTitle;  // "Вывод"
  std::string conclusion;       // the student's, empty for lines to write on
  std::string version;          // the program's version
  std::vector<ReportSection> sections;
};

// Which groups the report gives a table 1-А: by default each current-voltage
// curve (journal::isCurrentVoltageCurve), the other groups' points showing
// only in tables 1-1 and 1-2; or every group, or none; and then any group
// as the student chose it alone.
struct ReportOptions {
  enum class Groups { Curves, All, None };
  Groups groups = Groups::Curves;
  std::map<journal::GroupKey, bool> chosen;  // a group's own choice, over `groups`
};

// Whether the report with `options` gives `group` its table 1-А.
bool printsCurveTable(const ReportOptions& options, const journal::CurveGroup& group);

// The line of the report's first page that names the groups with a table
// 1-А: "Таблицы 1-А, групп 1 из 11: Серия 1, 100 мВт/м², 1000 ТГц".
std::string curveTablesLine(const texts::Lexicon& lexicon, const journal::Analysis& analysis,
                            const ReportOptions& options);

// The report of `journal`, whose file began with `header`: for every series,
// each group that `options` print (table 1-А), each frequency with
// two or more intensities (table 1-1), each intensity with stopping voltages
// at two or more frequencies (table 1-2). `version` is this program's,
// `today` the date when the journal has no point (the work's date is its
// points' otherwise).
ReportContent reportOf(const texts::Lexicon& lexicon, const journal::JournalHeader& header,
                       const journal::Journal& journal, const ReportOptions& options,
                       std::string version, const std::string& today);

// A blank to write on, for an empty line of the signature.
inline constexpr const char* kBlank = "________________________________";

}  // namespace report
