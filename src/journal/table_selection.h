// SPDX-License-Identifier: GPL-3.0-or-later
// Which group each of the journal's tables 1-А, 1-1 and 1-2 shows as the
// journal changes: the one the student chose while it stays, else the
// default (table_defaults). The desktop's journal window and the page keep
// one each.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "journal/curve_analysis.h"
#include "journal/journal_point.h"
#include "journal/table_defaults.h"

namespace journal {

class TableSelection {
 public:
  // The student chose a group of table 1-А, a series and frequency of table
  // 1-1, or a series and intensity of table 1-2 (none: back to the default).
  void chooseCurve(std::optional<GroupKey> key) { curve_ = key; }
  void chooseFrequency(std::optional<SeriesValue> pick) { frequency_ = pick; }
  void chooseIntensity(std::optional<SeriesValue> pick) { intensity_ = pick; }

  // Another file came in (opened or imported): the next follow shows the
  // defaults, whatever was chosen.
  void replaceFile() { fileReplaced_ = true; }

  // What the tables show.
  struct Shown {
    std::size_t curve = 0;                 // into the analysis's groups; 0 without any
    std::optional<SeriesValue> frequency;  // table 1-1's; none without a group
    std::optional<SeriesValue> intensity;  // table 1-2's
    friend bool operator==(const Shown&, const Shown&) = default;
  };

  // After a change of the journal, whose points are `points` and their
  // analysis `analysis`: a choice stays until another file comes in, a
  // point is recorded with the light on into another group (or series and
  // frequency, or series and intensity), or its group leaves the journal.
  Shown follow(const std::vector<Point>& points, const Analysis& analysis);

 private:
  std::optional<GroupKey> curve_;
  std::optional<SeriesValue> frequency_;
  std::optional<SeriesValue> intensity_;
  bool fileReplaced_ = false;
  std::int64_t newestSeen_ = 0;  // the highest point number followed so far
};

}  // namespace journal
