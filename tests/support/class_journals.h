// SPDX-License-Identifier: GPL-3.0-or-later
// Journals as a student records them at the bench, for the teacher's check:
// every series a stopping-voltage sweep at five frequencies, with the work
// function of the series sealed for the teacher's key as the program seals it.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "journal/journal.h"
#include "journal_file/journal_file.h"
#include "model/bench_ranges.h"
#include "model/bench_readings.h"
#include "teacher/sealed_record.h"
#include "teacher/teacher_keys.h"

namespace class_journals {

inline constexpr const char* kTime = "2026-12-22T10:15:03+03:00";

// Records into the current series what a careful student measures with the
// work function `w` (eV): at five frequencies whose stopping voltages lie
// between 0,4 and 3,2 V, the slider positions around each stopping voltage,
// and one point at 0 V.
inline void measure(journal::Journal& j, double w, std::int32_t intensity = 200) {
  for (int i = 0; i < 5; ++i) {
    const long double energy = static_cast<long double>(w) + 0.4L + 0.7L * i;
    const auto frequency = static_cast<std::int32_t>(std::nearbyint(energy / 4.135667696e-3L));
    const long double stopping = energy - static_cast<long double>(w);
    const auto centre =
        static_cast<std::int32_t>(std::nearbyint(model::kSliderCentre - stopping * 104.0L));
    std::vector<std::int32_t> positions{model::kSliderCentre};
    for (std::int32_t p = centre - 3; p <= centre + 3; ++p)
      positions.push_back(p);
    for (const std::int32_t p : positions) {
      const model::BenchSettings s{intensity, frequency, p, true};
      j.record(kTime, s, model::readingsFor(s, w));
    }
  }
}

// Seals `w` for the current series of `j`, made by the run `run` of `seed`.
inline void seal(journal::Journal& j, const teacher::PublicKey& key, const std::string& run,
                 std::uint64_t seed, double w) {
  j.seal(run, teacher::sealRecord({run, seed, j.series(), w}, key));
}

// A run's journal file: each work function of `works` its own series,
// sealed for `key` when one is given.
inline std::string journalText(const std::vector<double>& works, const teacher::PublicKey* key,
                               const std::string& run, std::uint64_t seed) {
  journal::Journal j;
  for (std::size_t k = 0; k < works.size(); ++k) {
    if (k > 0)
      j.startSeries();
    if (key)
      seal(j, *key, run, seed, works[k]);
    measure(j, works[k]);
  }
  return journal::journalText({"1.1.0", seed}, j);
}

}  // namespace class_journals
