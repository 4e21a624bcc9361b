// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis of a whole journal: its points' groups (curve_analysis) with
// what the journal's events say of them beyond the points.
#pragma once

#include "journal/curve_analysis.h"
#include "journal/journal.h"

namespace journal {

// analyse() of the journal's points, each group given its series' named
// cathode and whether its stopping voltage is left out of the fit.
Analysis analyseJournal(const Journal& journal);

}  // namespace journal
