// SPDX-License-Identifier: GPL-3.0-or-later
// The report's summary of a Planck fit: the constants with their standard
// errors and how far the tabulated h lies from the measured one.
#pragma once

#include <string>
#include <vector>

#include "fit/planck_fit.h"
#include "texts/lexicon.h"

namespace texts {

// "ν₀ = (483 ± 3) ТГц".
std::string thresholdWithErrorText(const Lexicon& lexicon, const fit::PlanckFit& fit);

// "табличное значение отличается на 0,4σ": |h − h_tab| over h's standard
// error, to a tenth.
std::string deviationInErrorsText(const Lexicon& lexicon, const fit::PlanckFit& fit);

// The summary of one fit titled `title` ("Серия 1, 100 мВт/м²") over
// `points` recorded points: the title with the numbers of frequencies and
// points, then h with its deviation in per cent and in standard errors, A
// and ν₀ with their errors.
std::vector<std::string> planckSummaryLines(const Lexicon& lexicon, const std::string& title,
                                            const fit::PlanckFit& fit, std::size_t points);

}  // namespace texts
