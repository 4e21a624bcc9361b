// SPDX-License-Identifier: GPL-3.0-or-later
// The journal of a student who does the whole exercise, series after series:
// a current-voltage curve, the saturation currents at four more intensities
// and the stopping voltages at six more frequencies, 48 points a series.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "journal/journal.h"
#include "model/bench_readings.h"

namespace exercise {

inline constexpr const char* kTime = "2026-12-22T10:15:03+03:00";
// The points of one series.
inline constexpr int kPointsPerSeries = 48;
// The group of the current-voltage curve: intensity (mW/m^2) and frequency (THz).
inline constexpr std::int32_t kCurveIntensity = 100;
inline constexpr std::int32_t kCurveFrequency = 1000;

// Records into `j` until it holds `count` points or the series is done;
// false once `count` is reached.
class Recorder {
 public:
  Recorder(journal::Journal& j, int count, double workFunction)
      : j_(j), count_(count), w_(workFunction) {}

  bool at(std::int32_t intensity, std::int32_t frequency, std::int32_t position) {
    if (static_cast<int>(j_.points().size()) >= count_)
      return false;
    const model::BenchSettings s{intensity, frequency, position, true};
    j_.record(kTime, s, model::readingsFor(s, w_));
    return true;
  }

  // The last position without current below the first with one, then that
  // one, then the slider's right end: a stopping voltage and a saturation
  // current without the curve.
  bool stoppingAndSaturation(std::int32_t intensity, std::int32_t frequency) {
    std::int32_t zero = 0;
    while (zero < 1039 &&
           model::readingsFor({intensity, frequency, zero + 1, true}, w_).photocurrent == 0.0)
      ++zero;
    return at(intensity, frequency, zero) && at(intensity, frequency, zero + 1) &&
           at(intensity, frequency, 1040);
  }

  // The slider position of the stopping voltage at `frequency`.
  std::int32_t stoppingPosition(std::int32_t frequency) const {
    std::int32_t zero = 0;
    while (zero < 1039 &&
           model::readingsFor({kCurveIntensity, frequency, zero + 1, true}, w_).photocurrent == 0.0)
      ++zero;
    return zero;
  }

 private:
  journal::Journal& j_;
  int count_;
  double w_;
};

// One series: 18 points of the curve from below the stopping voltage to the
// slider's right end, 4 intensities at its frequency and 6 frequencies at its
// intensity, 3 points each.
inline bool recordSeries(Recorder& r) {
  const std::int32_t zero = r.stoppingPosition(kCurveFrequency);
  for (const std::int32_t step :
       {-40, -10, 0, 1, 5, 12, 25, 45, 70, 100, 140, 190, 250, 330, 420, 540, 660, 1040})
    if (!r.at(kCurveIntensity, kCurveFrequency, std::min(zero + step, 1040)))
      return false;
  for (const std::int32_t intensity : {50, 200, 300, 400})
    if (!r.stoppingAndSaturation(intensity, kCurveFrequency))
      return false;
  for (const std::int32_t frequency : {700, 800, 1200, 1400, 1600, 1800})
    if (!r.stoppingAndSaturation(kCurveIntensity, frequency))
      return false;
  return true;
}

// The exercise done again in series of their own until `count` points are
// recorded, each series with another work function.
inline journal::Journal exerciseJournal(int count) {
  journal::Journal j;
  for (int series = 0; static_cast<int>(j.points().size()) < count; ++series) {
    if (series > 0)
      j.startSeries();
    Recorder r(j, count, 1.8 + 0.05 * (series % 8));
    if (!recordSeries(r))
      break;
  }
  return j;
}

}  // namespace exercise
