// SPDX-License-Identifier: GPL-3.0-or-later
// The journal's tables as the window shows them, every cell a ready text:
// every point, the current-voltage table 1-А of one group, table 1-1 (one
// series and frequency, per intensity) and table 1-2 (one series and
// intensity: the threshold, then per frequency), with the choices of each.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "journal/curve_analysis.h"
#include "journal/journal_point.h"
#include "texts/lexicon.h"

namespace texts {

// A cell: its text and a tooltip that says more (empty when nothing to add).
struct TextCell {
  std::string text;
  std::string tooltip;
  friend bool operator==(const TextCell&, const TextCell&) = default;
};

// A table of texts: column titles, row titles (the vertical header; empty
// when the rows have none), rows of cells, and lines shown under the table.
struct TextTable {
  std::vector<std::string> titles;
  std::vector<std::string> rowTitles;
  std::vector<std::vector<TextCell>> rows;
  std::vector<TextCell> notes;
};

// The columns of the table of every point.
enum class PointColumn {
  Number,
  Series,
  Time,
  Intensity,
  Frequency,
  SliderPosition,
  Voltage,
  Current,
  PhotonEnergy,
  Light,  // "включено" or "выключено"
};
inline constexpr int kPointColumnCount = 10;

// The title of a column of the table of every point, e.g. "Напряжение, В".
std::string pointColumnTitle(const Lexicon& lexicon, PointColumn column);

// A cell of the table of every point: the time as HH:MM:SS, the meters'
// numbers without their units ("-2,14", "3,141"), integers as they are.
std::string pointCellText(const Lexicon& lexicon, const journal::Point& point, PointColumn column);

// A choice of table 1-1 (`value` a frequency) or 1-2 (`value` an intensity)
// with its title for a list, e.g. "Серия 1, 1000 ТГц".
struct TableChoice {
  std::int32_t series = 1;
  std::int32_t value = 0;
  std::string title;
  friend bool operator==(const TableChoice&, const TableChoice&) = default;
};

// The choices of a table, ordered by series and value, and the one of the
// latest point (the default); `latest` is 0 when there is none.
struct TableChoices {
  std::vector<TableChoice> items;
  std::size_t latest = 0;
};

// The title of a plot with no point: "<subject>: <choice>, точек нет", or
// "<subject>: точек нет" without a choice (`choice` null).
std::string noPointsTitle(const Lexicon& lexicon, const std::string& subject,
                          const std::string* choice);

// A frequency and an intensity as the lists title them: "1000 ТГц",
// "100 мВт/м²".
std::string frequencyTitleText(const Lexicon& lexicon, std::int32_t frequency);
std::string intensityTitleText(const Lexicon& lexicon, std::int32_t intensity);

// The title of a group for the list of table 1-А:
// "Серия 1, 100 мВт/м², 1000 ТГц", with its series' named cathode when it
// has one, "Серия 2 (цезий), 100 мВт/м², 1000 ТГц" (a bare key has none).
std::string groupTitle(const Lexicon& lexicon, const journal::GroupKey& key);
std::string groupTitle(const Lexicon& lexicon, const journal::CurveGroup& group);

// The choices of table 1-1 (series and frequency) and of table 1-2 (series
// and intensity).
TableChoices frequencyChoices(const Lexicon& lexicon, const journal::Analysis& analysis);
TableChoices intensityChoices(const Lexicon& lexicon, const journal::Analysis& analysis);

// Table 1-А: the group's points by voltage ("№", voltage, current), with the
// saturation current and voltage, the stopping voltage and the speed under it.
TextTable curveTable(const Lexicon& lexicon, const std::vector<journal::Point>& points,
                     const journal::CurveGroup& group);

// Table 1-1 of one series and frequency: per intensity, the saturation
// current, the stopping voltage and the speed.
TextTable intensityTable(const Lexicon& lexicon, const journal::Analysis& analysis,
                         std::int32_t series, std::int32_t frequency);

// Table 1-2 of one series and intensity: the threshold row, then per
// frequency the photon energy, the stopping voltage, the saturation current,
// the speed and whether the stopping voltage goes into the fit ("да",
// "нет" when the student left it out, empty without one).
TextTable frequencyTable(const Lexicon& lexicon, const journal::Analysis& analysis,
                         std::int32_t series, std::int32_t intensity);

}  // namespace texts
