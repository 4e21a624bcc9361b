// SPDX-License-Identifier: GPL-3.0-or-later
// The bench's state as one sentence, for a screen reader to speak on demand.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/bench_readings.h"
#include "texts/lexicon.h"

namespace texts {

// "Напряжение -5,00 вольт, фототок 0,000 микроампер, энергия фотона 5,381
// электронвольт, длина волны 231 нанометр, свет выключен" (UTF-8): the
// numbers exactly as the voltmeter, the microammeter, the photon-energy box
// and the wavelength beside the frequency show them, each with its unit in
// words (no wavelength without one), then the light switch ("свет включён"
// when `lightOn`).
std::string readingsSentence(const Lexicon& lexicon, const model::BenchReadings& readings,
                             bool lightOn, std::optional<std::int64_t> wavelengthNanometres);

}  // namespace texts
