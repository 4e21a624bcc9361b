// SPDX-License-Identifier: GPL-3.0-or-later
// Journals as a student records them at the bench, for the teacher's check:
// every series a stopping-voltage sweep at five frequencies, with the work
// function of the series sealed for the teacher's key as the program seals it.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "journal/journal.h"
#include "journal_file/journal_file.h"
#include "model/bench_ranges.h"
#include "model/bench_readings.h"
#include "model/work_function_origin.h"
#include "teacher/sealed_record.h"
#include "teacher/teacher_keys.h"

namespace class_journals {

inline constexpr const char* kTime = "2026-12-22T10:15:03+03:00";

// The time of the `n`-th point of the journal of `seed`: each seed a day of
// its own from 10:00, a second per point, so that no two students' points
// share their time.
inline std::string timeOf(std::uint64_t seed, std::size_t n) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d+03:00",
                static_cast<int>(2026 + seed / 336 % 50), static_cast<int>(1 + seed / 28 % 12),
                static_cast<int>(1 + seed % 28), static_cast<int>(10 + n / 3600 % 12),
                static_cast<int>(n / 60 % 60), static_cast<int>(n % 60));
  return text;
}

// Records into the current series what a careful student measures with the
// work function `w` (eV): at five frequencies whose stopping voltages lie
// between 0,4 and 3,2 V, the slider positions around each stopping voltage,
// and one point at 0 V; at the times of `seed`'s journal.
inline void measure(journal::Journal& j, double w, std::uint64_t seed = 0,
                    std::int32_t intensity = 200) {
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
      j.record(timeOf(seed, j.events().size()), s, model::readingsFor(s, w));
    }
  }
}

// Seals `w` for the current series of `j`, made by the run `run` of `seed`,
// saying where it came from (nothing: a record of version 1.1.0).
inline void seal(
    journal::Journal& j, const teacher::PublicKey& key, const std::string& run, std::uint64_t seed,
    double w, std::optional<model::WorkFunctionOrigin> origin = model::WorkFunctionOrigin::kStart) {
  j.seal(run, teacher::sealRecord({run, seed, j.series(), w, origin}, key));
}

// A run's journal file: each work function of `works` its own series,
// sealed for `key` when one is given, the first drawn at start and the
// others through the dialog unless `origins` says otherwise.
inline std::string journalText(
    const std::vector<double>& works, const teacher::PublicKey* key, const std::string& run,
    std::uint64_t seed, const std::vector<std::optional<model::WorkFunctionOrigin>>& origins = {}) {
  journal::Journal j;
  for (std::size_t k = 0; k < works.size(); ++k) {
    if (k > 0)
      j.startSeries();
    const std::optional<model::WorkFunctionOrigin> origin =
        k < origins.size()
            ? origins[k]
            : (k == 0 ? model::WorkFunctionOrigin::kStart : model::WorkFunctionOrigin::kDrawn);
    if (key)
      seal(j, *key, run, seed, works[k], origin);
    measure(j, works[k], seed);
  }
  return journal::journalText({"1.1.0", seed}, j);
}

}  // namespace class_journals
