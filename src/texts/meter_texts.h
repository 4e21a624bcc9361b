// SPDX-License-Identifier: GPL-3.0-or-later
// The instruments' texts from the readings in units of their last shown
// digit: the photon-energy box, the voltmeter and the microammeter, in the
// lexicon's language ("-0,50 вольт" in Russian, "-0.50 V" in English).
#pragma once

#include <cstdint>
#include <string>

#include "texts/lexicon.h"

namespace texts {

// The photon-energy box: thousandths of an electron-volt, no unit, e.g.
// 2898 gives "2,898" and -20 gives "-0,020".
std::string photonEnergyText(const Lexicon& lexicon, std::int64_t thousandths);

// The voltmeter's number and its unit: hundredths of a volt, e.g. -50 gives
// "-0,50 вольт".
std::string voltmeterText(const Lexicon& lexicon, std::int64_t hundredths);

// The microammeter's number and its unit after two spaces: thousandths of a
// microampere, e.g. 3141 gives "3,141  мкА".
std::string microammeterText(const Lexicon& lexicon, std::int64_t thousandths);

// The meters' numbers without their units, as the tables show them: "-0,50"
// and "3,141".
std::string voltsText(const Lexicon& lexicon, std::int64_t hundredths);
std::string microampsText(const Lexicon& lexicon, std::int64_t thousandths);

// The meters' texts as the journal file stores them, one format in every
// language: the Russian texts with the decimal comma ("-0,50 вольт",
// "3,141  мкА", "2,898"), whatever the run's language.
std::string storedPhotonEnergyText(std::int64_t thousandths);
std::string storedVoltmeterText(std::int64_t hundredths);
std::string storedMicroammeterText(std::int64_t thousandths);

}  // namespace texts
