// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the laboratory guide's steps, which its instruction box shows.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "guide/guide_steps.h"
#include "texts/lexicon.h"

namespace texts {

// The texts of steps 1 to guide::kStepCount as written (UTF-8, Russian), at
// indices 0 to 26.
std::span<const std::string_view> guideStepTexts();

// The text of a step 1 to 27 (UTF-8) in the lexicon's language; empty for any
// other number, so the box is empty while the guide does not run.
std::string guideStepText(const Lexicon& lexicon, std::int32_t step);

}  // namespace texts
