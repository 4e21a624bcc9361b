// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the journal's analysis: the stopping voltage, the electron's
// speed, the threshold and why any of them is unknown.
#pragma once

#include <string>

#include "journal/curve_analysis.h"
#include "texts/lexicon.h"

namespace texts {

// The mark of a value that is unknown: "—".
std::string unknownText();

// A stopping voltage in volts as the fit takes it, its middle and standard
// deviation rounded to what the deviation justifies, "0,445 ± 0,004", or "—"
// when it is unknown.
std::string stoppingText(const Lexicon& lexicon, const journal::StoppingVoltage& stopping);

// The same with its unit, "(0,445 ± 0,004) В", or "—".
std::string stoppingWithUnitText(const Lexicon& lexicon, const journal::StoppingVoltage& stopping);

// Where a known stopping voltage surely lies and how the tables give it:
// "U₀ лежит в промежутке (0,435; 0,456) В …", the bounds to thousandths,
// rounded outwards.
std::string stoppingIntervalText(const Lexicon& lexicon, const journal::StoppingVoltage& stopping);

// A speed in m/s to three significant figures with a power of ten:
// 867623.5 gives "8,68·10⁵ м/с", 0 gives "0 м/с". Empty for a negative or
// non-finite speed.
std::string speedText(const Lexicon& lexicon, double metresPerSecond);

// The speed of a group, or "—" when it is unknown.
std::string speedText(const Lexicon& lexicon, const journal::ElectronSpeed& speed);

// Why a stopping voltage is unknown, as its tooltip says; empty when it is
// known.
std::string stoppingUnknownText(const Lexicon& lexicon, journal::StoppingUnknown reason);

// What the points say of a threshold: which of them bracket it when it is
// known, else what is missing.
std::string thresholdReasonText(const Lexicon& lexicon, const journal::Threshold& threshold);

// The line of results on a series' threshold by its points: "Порог по
// точкам: 1050 ТГц < ν₀ ≤ 1100 ТГц", or "Порог по точкам не найден: " and
// what is missing.
std::string thresholdLineText(const Lexicon& lexicon, const journal::Threshold& threshold);

}  // namespace texts
