// SPDX-License-Identifier: GPL-3.0-or-later
// Points for the journal's tests: from the bench's own readings, or from
// the meters' texts alone.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "bench_settings.h"
#include "case_name.h"
#include "journal/journal_point.h"
#include "model/bench_readings.h"
#include "shown_units.h"

namespace journal_test {

inline constexpr const char* kTime = "2026-12-22T10:15:03+03:00";

using test_support::caseName;
using test_support::settingsOf;

// A point of the bench at these settings with the work function `w` (eV).
inline journal::Point benchPoint(std::int64_t number, std::int32_t series,
                                 const model::BenchSettings& s, double w) {
  return journal::Point{number, series, kTime, s, model::readingsFor(s, w)};
}

// A point that shows "<volts> вольт" and "<microamps>  мкА".
inline journal::Point shownPoint(std::int64_t number, const char* volts, const char* microamps,
                                 std::int32_t series = 1, std::int32_t intensity = 100,
                                 std::int32_t frequency = 1000) {
  journal::Point p{number, series, kTime, settingsOf(intensity, frequency, 0), {}};
  p.readings.photonEnergyThousandths = 4139;
  p.readings.voltageHundredths = test_support::shownUnits(volts);
  p.readings.photocurrentThousandths = test_support::shownUnits(microamps);
  return p;
}

}  // namespace journal_test
