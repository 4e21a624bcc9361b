// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers as the bench's meters write them: an integer part, a literal comma
// and fixed fraction digits, whatever the locale; reading them back from the
// meters' texts; and the electron's speed in the same style.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/bench_readings.h"

namespace journal {

// The units the meters' texts end with, as the bench writes them.
inline constexpr std::string_view kVoltmeterUnit = " вольт";
inline constexpr std::string_view kMicroammeterUnit = "  мкА";

// Reads a fixed-point number: an optional "-", one to fifteen digits, a ","
// and exactly `decimals` digits ("-2,14" with 2 decimals gives -214). The
// value is in units of 10^-decimals; nothing else is accepted.
std::optional<std::int64_t> parseFixed(std::string_view text, int decimals);

// Writes a value in units of 10^-decimals as the meters do: -214 with 2
// decimals gives "-2,14", 5 with 3 gives "0,005".
std::string fixedText(std::int64_t units, int decimals);

// The voltmeter's value in hundredths of a volt, from its text
// ("-2,14 вольт" gives -214); empty when the text is not a voltmeter text.
std::optional<std::int64_t> voltmeterHundredths(std::string_view voltmeterText);

// The microammeter's value in thousandths of a microampere, from its text
// ("3,141  мкА" gives 3141); empty when the text is not a microammeter text.
std::optional<std::int64_t> microammeterThousandths(std::string_view microammeterText);

// Sets the readings' shown values in units of their last digit from their
// texts as a journal file or a CSV table holds them; a text that is not a
// meter's takes the units its exact value shows as.
void setShownUnitsFromTexts(model::BenchReadings& readings);

// A meter's text without its unit: "-2,14 вольт" gives "-2,14". A text that
// does not end with `unit` is returned whole.
std::string_view withoutUnit(std::string_view text, std::string_view unit);

// A double written exactly, in the fewest digits that read back to the same
// bits, with a comma for the decimal point: -2.14423 gives "-2,14423".
std::string exactText(double value);

// Reads a number that ExactText or a point-decimal text wrote ("-2,5",
// "-2.5", "1e-05", "inf", "nan"); empty when the whole text is not one.
std::optional<double> parseExact(std::string_view text);

// A speed in m/s to three significant figures with a power of ten:
// 867623.5 gives "8,68·10⁵ м/с", 0 gives "0 м/с". Empty for a negative or
// non-finite speed.
std::string speedText(double metresPerSecond);

}  // namespace journal
