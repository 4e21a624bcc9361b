// SPDX-License-Identifier: GPL-3.0-or-later
// The named cathodes' words: the metals as the work-function dialog lists
// them, as the main window names the cathode, and as a series is titled.
#pragma once

#include <optional>
#include <string>

#include "model/metals.h"
#include "texts/lexicon.h"

namespace texts {

// The metal's name, "цезий", and its chemical symbol, "Cs".
std::string metalName(const Lexicon& lexicon, model::Metal metal);
std::string metalSymbol(model::Metal metal);

// An entry of the dialog's list: "Цезий (Cs) — 2,14 эВ", the tabulated
// work function with the lexicon's decimal sign.
std::string metalChoiceText(const Lexicon& lexicon, model::Metal metal);

// The cathode as the main window names it: "Катод: цезий (Cs)".
std::string cathodeText(const Lexicon& lexicon, model::Metal metal);

// A series' title in the journal's lists and plots: "Серия 2", or with a
// named cathode "Серия 2 (цезий)".
std::string seriesTitleText(const Lexicon& lexicon, std::int32_t series,
                            std::optional<model::Metal> cathode);

}  // namespace texts
