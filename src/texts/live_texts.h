// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the "Характеристика" view: its title, the curve told to a
// screen reader, and its note when the teacher turned the live curve off.
#pragma once

#include <cstdint>
#include <string>

#include "texts/lexicon.h"

namespace texts {

// "Характеристика: Серия 1, 100 мВт/м², 1000 ТГц", or with the light off
// "Характеристика: Серия 1, свет выключен".
std::string liveTitleText(const Lexicon& lexicon, const std::string& series, std::int32_t intensity,
                          std::int32_t frequency, bool lightOn);

// The curve in words: its title, how many slider places it holds from which
// voltage to which, its largest current and how many points of it are
// recorded: "… Показания в 37 положениях движка, от -2,15 до 1,20 В,
// наибольший ток 3,141 мкА; записано точек: 5". With no place yet, what to
// do.
std::string liveSummaryText(const Lexicon& lexicon, const std::string& title, std::int64_t places,
                            std::int64_t fromHundredths, std::int64_t toHundredths,
                            std::int64_t largestThousandths, std::int64_t recorded);

// The view's names and notes.
std::string liveTabText(const Lexicon& lexicon);
std::string liveOffText(const Lexicon& lexicon);
std::string liveLegendText(const Lexicon& lexicon);

}  // namespace texts
