// SPDX-License-Identifier: GPL-3.0-or-later
// A recorded point of the measurement journal, and the local-time text it
// carries.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/bench_readings.h"

namespace journal {

// One reading the student recorded: what the bench was set to and what its
// meters showed at that moment.
struct Point {
  std::int64_t number = 0;  // 1, 2, ... in order of recording, never reused in a journal
  std::int32_t series = 1;  // one series per work function, from 1
  std::string time;         // local time with its UTC offset, "2026-12-22T10:15:03+03:00"
  model::BenchSettings settings;
  model::BenchReadings readings;

  friend bool operator==(const Point&, const Point&) = default;
};

// Whether `text` is a local time as the journal keeps it: a real date and
// time "YYYY-MM-DDTHH:MM:SS" followed by a UTC offset "+HH:MM", "-HH:MM" or
// "Z", e.g. "2026-12-22T10:15:03+03:00".
bool isJournalTime(std::string_view text);

// The clock part "HH:MM:SS" of a journal time; any other text unchanged.
std::string clockText(std::string_view time);

}  // namespace journal
