// SPDX-License-Identifier: GPL-3.0-or-later
// Journals for the plots' tests: a student's session on the bench with a
// known work function, and points that show chosen meters' texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bench_settings.h"
#include "journal/journal.h"
#include "journal/journal_point.h"
#include "model/bench_readings.h"
#include "shown_units.h"

namespace plots_test {

inline constexpr const char* kTime = "2026-12-22T10:15:03+03:00";

using test_support::settingsOf;

// Records the bench's readings at these settings with work function `w`.
inline void recordAt(journal::Journal& j, std::int32_t intensity, std::int32_t frequency,
                     std::int32_t position, double w) {
  const model::BenchSettings s = settingsOf(intensity, frequency, position);
  j.record(kTime, s, model::readingsFor(s, w));
}

// The slider position of the last zero current below the first current, at
// `frequency` and work function `w`, found by stepping the slider up.
inline std::int32_t lastZeroPosition(std::int32_t frequency, double w) {
  std::int32_t position = 0;
  while (position < 1040 &&
         model::readingsFor(settingsOf(100, frequency, position + 1), w).photocurrent == 0.0) {
    ++position;
  }
  return position;
}

// What a student records to find h with work function `w` at intensity 100:
// at each frequency the last zero-current and the first current positions
// and the slider's right end.
inline journal::Journal stoppingSession(const std::vector<std::int32_t>& frequencies, double w) {
  journal::Journal j;
  for (const std::int32_t f : frequencies) {
    const std::int32_t zero = lastZeroPosition(f, w);
    recordAt(j, 100, f, zero, w);
    recordAt(j, 100, f, zero + 1, w);
    recordAt(j, 100, f, 1040, w);
  }
  return j;
}

// What a class's student records in two series: with work function 2 eV,
// stopping voltages at five frequencies at intensity 100, a current-voltage
// curve at 1000 THz and saturation currents at 50 and 200 there; then, with
// 2.5 eV, stopping voltages at three frequencies at intensity 200.
inline journal::Journal twoSeriesJournal() {
  journal::Journal j = stoppingSession({600, 800, 1000, 1200, 1500}, 2.0);
  for (const std::int32_t position : {0, 297, 298, 520, 624})
    recordAt(j, 100, 1000, position, 2.0);
  for (const std::int32_t intensity : {50, 200})
    recordAt(j, intensity, 1000, 1040, 2.0);
  j.startSeries();
  for (const std::int32_t f : {800, 1000, 1200}) {
    const std::int32_t zero = lastZeroPosition(f, 2.5);
    recordAt(j, 200, f, zero, 2.5);
    recordAt(j, 200, f, zero + 1, 2.5);
    recordAt(j, 200, f, 1040, 2.5);
  }
  return j;
}

// A point that shows "<volts> вольт" and "<microamps>  мкА".
inline journal::Point shownPoint(std::int64_t number, const char* volts, const char* microamps,
                                 std::int32_t intensity = 100, std::int32_t frequency = 1000) {
  journal::Point p{number, 1, kTime, settingsOf(intensity, frequency, 0), {}};
  p.readings.photonEnergyThousandths = 4139;
  p.readings.voltageHundredths = test_support::shownUnits(volts);
  p.readings.photocurrentThousandths = test_support::shownUnits(microamps);
  return p;
}

}  // namespace plots_test
