// SPDX-License-Identifier: GPL-3.0-or-later
// The checks the journal's fuzz targets share: exact comparisons of points
// and events, every double by its bits, so that a lost sign of zero or a
// changed NaN counts as a difference where operator== would hide or invent
// one; and going on with a journal as the window does after opening a file.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <variant>
#include <vector>

#include "journal/journal.h"
#include "journal/journal_events.h"
#include "journal/journal_point.h"

namespace fuzz {

inline bool sameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

inline bool samePoint(const journal::Point& a, const journal::Point& b) {
  const model::BenchReadings& r = a.readings;
  const model::BenchReadings& s = b.readings;
  return a.number == b.number && a.series == b.series && a.time == b.time &&
         a.settings == b.settings && sameBits(r.photonEnergy, s.photonEnergy) &&
         sameBits(r.voltage, s.voltage) && sameBits(r.photocurrent, s.photocurrent) &&
         r.photonEnergyThousandths == s.photonEnergyThousandths &&
         r.voltageHundredths == s.voltageHundredths &&
         r.photocurrentThousandths == s.photocurrentThousandths;
}

inline bool samePoints(const std::vector<journal::Point>& a, const std::vector<journal::Point>& b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!samePoint(a[i], b[i])) {
      return false;
    }
  }
  return true;
}

inline bool sameEvent(const journal::Event& a, const journal::Event& b) {
  const auto* ra = std::get_if<journal::Recorded>(&a);
  const auto* rb = std::get_if<journal::Recorded>(&b);
  if (ra != nullptr && rb != nullptr) {
    return samePoint(ra->point, rb->point);
  }
  return a == b;
}

// Same points, same events in the same order, and the same state for what
// comes next (the series of the next record, what undo and redo would do).
inline bool sameJournal(const journal::Journal& a, const journal::Journal& b) {
  if (!samePoints(a.points(), b.points()) || a.events().size() != b.events().size() ||
      a.series() != b.series() || a.canUndo() != b.canUndo() || a.canRedo() != b.canRedo()) {
    return false;
  }
  for (std::size_t i = 0; i < a.events().size(); ++i) {
    if (!sameEvent(a.events()[i], b.events()[i])) {
      return false;
    }
  }
  return true;
}

// The points are in strictly increasing number, as the journal promises.
inline bool inNumberOrder(const std::vector<journal::Point>& points) {
  for (std::size_t i = 1; i < points.size(); ++i) {
    if (points[i - 1].number >= points[i].number) {
      return false;
    }
  }
  return true;
}

// Stops the run with a crash report when `condition` fails.
inline void require(bool condition) {
  if (!condition) {
    std::abort();
  }
}

// The highest number the journal ever recorded (deleted and undone points
// included), 0 when none.
inline std::int64_t highestNumber(const journal::Journal& j) {
  std::int64_t highest = 0;
  for (const journal::Event& e : j.events()) {
    if (const auto* r = std::get_if<journal::Recorded>(&e)) {
      highest = std::max(highest, r->point.number);
    }
  }
  return highest;
}

// Another run goes on with `j` and records one point, numbered after every
// number used; only a journal that used the largest number refuses, and
// then stays as it was.
inline void continueAndRecord(journal::Journal& j) {
  j.continueRun("fuzz", 1);
  const std::int64_t highest = highestNumber(j);
  const journal::Journal before = j;
  const model::BenchSettings settings{100, 1000, 297, true};
  const model::BenchReadings readings{4.14, -2.14, 0.0, 4139, -214, 0};
  try {
    const journal::Point& p = j.record("2026-12-22T10:15:03+03:00", settings, readings);
    require(p.number == highest + 1 && p.series == j.series() && inNumberOrder(j.points()));
  } catch (const std::length_error&) {
    require(highest == std::numeric_limits<std::int64_t>::max() && sameJournal(j, before));
  }
}

}  // namespace fuzz
