// SPDX-License-Identifier: GPL-3.0-or-later
// The runs of the program that recorded into a journal: each with its
// version and seed and the points of the journal it recorded, so that a
// report can name the seed that replays each point.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "journal/journal.h"

namespace journal {

// One run that recorded points still in the journal.
struct RecordingRun {
  std::string programVersion;
  std::uint64_t seed = 0;
  std::vector<std::int64_t> numbers;  // its points in the journal, in increasing number
  friend bool operator==(const RecordingRun&, const RecordingRun&) = default;
};

// The runs behind the points of `journal`, begun by the run of version
// `firstVersion` with `firstSeed` (the file's header names it) and then one
// per continuation, in order; runs whose points are all deleted (or that
// recorded none) are left out.
std::vector<RecordingRun> recordingRuns(const std::string& firstVersion, std::uint64_t firstSeed,
                                        const Journal& journal);

// Whether a seed of a run by `programVersion` replays every series of that
// run: version 1.0.0 drew every work function after the first from the
// electrons' stream, so its seed replays only the run's first series.
bool seedReplaysEverySeries(std::string_view programVersion);

}  // namespace journal
