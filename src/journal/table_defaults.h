// SPDX-License-Identifier: GPL-3.0-or-later
// Which group each table of the journal shows unless the student chooses
// another: the one with the most points that gives a result.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "journal/curve_analysis.h"

namespace journal {

// A series and a frequency (table 1-1) or an intensity (table 1-2).
struct SeriesValue {
  std::int32_t series = 1;
  std::int32_t value = 0;
  friend bool operator==(const SeriesValue&, const SeriesValue&) = default;
};

// The frequencies of a series and intensity with a known stopping voltage:
// the points of its table 1-2's fit (two or more give Planck's constant).
int stoppingCount(const Analysis& analysis, std::int32_t series, std::int32_t intensity);

// The intensities of a series and frequency: the points of its table 1-1's
// line (two or more give its slope).
int saturationCount(const Analysis& analysis, std::int32_t series, std::int32_t frequency);

// The group of table 1-А: among the groups with a known stopping voltage the
// one with the most points, else the one with the most points; the first of
// equals. 0 when there is none.
std::size_t defaultGroup(const Analysis& analysis);

// Table 1-1's series and frequency with the most intensities, and table
// 1-2's series and intensity with the most frequencies with a stopping
// voltage (then with the most groups); the lowest series and value of
// equals, nothing without a group.
std::optional<SeriesValue> defaultFrequency(const Analysis& analysis);
std::optional<SeriesValue> defaultIntensity(const Analysis& analysis);

}  // namespace journal
