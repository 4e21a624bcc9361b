// SPDX-License-Identifier: GPL-3.0-or-later
// Following the journal's events to the run that recorded each point.
#include "journal/journal_runs.h"

#include <algorithm>
#include <unordered_map>
#include <variant>

namespace journal {

// Walks the events once to note which run was current when each point number was recorded, then
// walks the points still in the journal and hands each number to its run.
std::vector<RecordingRun> recordingRuns(const std::string& firstVersion, std::uint64_t firstSeed,
                                        const Journal& journal) {
  std::vector<RecordingRun> runs{{firstVersion, firstSeed, {}}};
  std::unordered_map<std::int64_t, std::size_t> runOf;  // point number -> index in runs
  for (const Event& event : journal.events()) {
    if (const auto* run = std::get_if<RunContinued>(&event)) {
      runs.push_back({run->programVersion, run->seed, {}});
    } else if (const auto* recorded = std::get_if<Recorded>(&event)) {
      // The last run in the list is the current one. An index stays valid when a later push_back
      // moves the runs in memory.
      runOf[recorded->point.number] = runs.size() - 1;
    }
  }
  for (const Point& p : journal.points()) {
    const auto it = runOf.find(p.number);
    if (it != runOf.end())
      runs[it->second].numbers.push_back(p.number);
  }
  // Runs are dropped only after the numbers are placed, because erasing shifts the indexes that
  // runOf holds.
  std::erase_if(runs, [](const RecordingRun& r) { return r.numbers.empty(); });
  return runs;
}

bool seedReplaysEverySeries(std::string_view programVersion) {
  return programVersion != "1.0.0";
}

}  // namespace journal
