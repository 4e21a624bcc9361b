// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the journal's analysis: the stopping voltage, the electron's
// speed and why either, or a threshold, is unknown.
#pragma once

#include <string>

#include "journal/curve_analysis.h"
#include "texts/lexicon.h"

namespace texts {

// The mark of a value that is unknown: "—".
std::string unknownText();

// A stopping voltage in volts, "2,14", or "—" when it is unknown.
std::string stoppingText(const Lexicon& lexicon, const journal::StoppingVoltage& stopping);

// A speed in m/s to three significant figures with a power of ten:
// 867623.5 gives "8,68·10⁵ м/с", 0 gives "0 м/с". Empty for a negative or
// non-finite speed.
std::string speedText(const Lexicon& lexicon, double metresPerSecond);

// The speed of a group, or "—" when it is unknown.
std::string speedText(const Lexicon& lexicon, const journal::ElectronSpeed& speed);

// Why a stopping voltage or a threshold is unknown, as its tooltip says;
// empty when it is known.
std::string stoppingUnknownText(const Lexicon& lexicon, journal::StoppingUnknown reason);
std::string thresholdUnknownText(const Lexicon& lexicon, journal::ThresholdUnknown reason);

}  // namespace texts
