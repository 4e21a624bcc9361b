// SPDX-License-Identifier: GPL-3.0-or-later
// What the printable report of the journal holds: the run's particulars, the
// three tables as chosen in the window with their plots' numbers, and the
// fits' results (plain C++ but for Qt Core's translation of its own words).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "journal/curve_analysis.h"
#include "journal/journal_point.h"
#include "plots/plot_data.h"
#include "texts/journal_tables.h"

namespace report {

// The tables the report shows: a group of table 1-А (an index into the
// analysis' groups), a series and frequency of table 1-1 and a series and
// intensity of table 1-2; an empty choice gives a section without points.
struct ReportChoices {
  std::optional<std::size_t> group;
  std::optional<texts::TableChoice> frequency;
  std::optional<texts::TableChoice> intensity;
};

// One table of the report with its heading; `empty` when nothing was chosen.
struct ReportTable {
  std::string heading;  // "Таблица 1-А. Фототок от напряжения"
  std::string subject;  // the choice, "Серия 1, 100 мВт/м², 1000 ТГц"
  bool empty = true;
  texts::TextTable table;
};

struct ReportContent {
  std::string title;
  std::string date;     // as the reader reads it, "22 декабря 2026 г."
  std::string version;  // the program's version
  std::uint64_t seed = 0;
  ReportTable curve;
  ReportTable saturation;
  ReportTable stopping;
  std::optional<plots::CurvePlotData> curvePlot;
  std::optional<plots::SaturationPlotData> saturationPlot;
  std::optional<plots::StoppingPlotData> stoppingPlot;
  std::string slopeLine;             // under the 1-1 plot
  std::vector<std::string> results;  // under the 1-2 plot
};

// The report of `points` (analysed as `analysis`) with the tables of
// `choices`; a choice that the analysis does not hold counts as none.
ReportContent reportOf(const std::vector<journal::Point>& points, const journal::Analysis& analysis,
                       const ReportChoices& choices, std::string version, std::uint64_t seed,
                       std::string date);

// The run's particulars as the report prints them, one per line.
std::vector<std::string> particularsLines(const ReportContent& content);

}  // namespace report
