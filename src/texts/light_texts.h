// SPDX-License-Identifier: GPL-3.0-or-later
// The light's texts beside its frequency: the wavelength as the control
// panel shows it and as a sentence says it, and what the rays' colours mean
// where the light is not visible.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "texts/lexicon.h"

namespace texts {

// The wavelength beside the frequency field, "λ = 999 нм"; "λ = —" without
// one (a frequency typed at or below zero).
std::string wavelengthText(const Lexicon& lexicon, std::optional<std::int64_t> nanometres);

// The wavelength as spoken, its unit in words agreeing with the number:
// "999 нанометров", "501 нанометр", "552 нанометра".
std::string spokenWavelengthText(const Lexicon& lexicon, std::int64_t nanometres);

// Why the rays are drawn as they are outside the visible light: red below
// the visible red (the infrared), grey in the ultraviolet and black beyond,
// with the bands' frequencies and wavelengths.
std::string rayColoursNote(const Lexicon& lexicon);

}  // namespace texts
