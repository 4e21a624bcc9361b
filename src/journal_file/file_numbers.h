// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers of the journal's stored files, whatever the locale: fixed-point
// numbers with a literal comma, doubles written exactly, and the readings in
// units of their last digit read back from the meters' texts a file holds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/bench_readings.h"

namespace journal {

// Reads a fixed-point number: an optional "-", one to fifteen digits, a ","
// and exactly `decimals` digits ("-2,14" with 2 decimals gives -214). The
// value is in units of 10^-decimals; nothing else is accepted.
std::optional<std::int64_t> parseFixed(std::string_view text, int decimals);

// The voltmeter's value in hundredths of a volt, from its text
// ("-2,14 вольт" gives -214); empty when the text is not a voltmeter text.
// The unit is the one texts::voltmeterText writes.
std::optional<std::int64_t> voltmeterHundredths(std::string_view voltmeterText);

// The microammeter's value in thousandths of a microampere, from its text
// ("3,141  мкА" gives 3141); empty when the text is not a microammeter text.
std::optional<std::int64_t> microammeterThousandths(std::string_view microammeterText);

// Sets the readings' shown values in units of their last digit from the
// meters' texts a journal file holds; a text that is not a meter's takes the
// units its exact value shows as.
void setShownUnitsFromTexts(model::BenchReadings& readings, std::string_view photonEnergyText,
                            std::string_view voltmeterText, std::string_view microammeterText);

// A double written exactly, in the fewest digits that read back to the same
// bits, with a comma for the decimal point: -2.14423 gives "-2,14423".
std::string exactText(double value);

// Reads a number that exactText or a point-decimal text wrote ("-2,5",
// "-2.5", "1e-05", "inf", "nan"); empty when the whole text is not one.
std::optional<double> parseExact(std::string_view text);

}  // namespace journal
