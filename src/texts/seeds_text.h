// SPDX-License-Identifier: GPL-3.0-or-later
// The seeds of the runs behind a journal's points, as the journal window and
// the report list them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "journal/journal_runs.h"
#include "texts/lexicon.h"

namespace texts {

// Point numbers in increasing order as ranges: "1–57, 60", "58".
std::string numberRangesText(const std::vector<std::int64_t>& numbers);

// "Зёрна опытов: 42 (точки 1–57), 43 (точка 58)", or with one run
// "Зерно опыта: 42 (точки 1–57)"; then, for each run of version 1.0.0, a line
// saying that its seed replays only the first series it recorded. Nothing
// for a journal without points.
std::vector<std::string> seedsLines(const Lexicon& lexicon,
                                    const std::vector<journal::RecordingRun>& runs);

}  // namespace texts
