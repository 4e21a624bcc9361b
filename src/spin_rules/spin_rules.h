// SPDX-License-Identifier: GPL-3.0-or-later
// The integer spin edit's rules on its text (UTF-16, as both toolkits hold
// it): which text is a value, what a step and leaving the field set, and
// which typed characters it takes. The desktop's spin edit and the page's
// fields both follow these.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace spin_rules {

// A spin edit's range.
struct SpinRange {
  std::int32_t minimum = 0;
  std::int32_t maximum = 99;
};

// The text as a signed decimal 32-bit integer: an optional sign, then one
// digit or more, nothing else. Leading zeros are allowed.
std::optional<std::int32_t> readInteger(std::u16string_view text);

// The value the text stands for: its integer as typed, outside the range
// too, or the minimum when the text is no 32-bit integer (empty, a lone
// sign, a decimal separator, a letter, too many digits).
std::int32_t valueOf(std::u16string_view text, SpinRange range);

// `value` held to the range.
std::int32_t heldToRange(std::int64_t value, SpinRange range);

// The value a step of `delta` (a button, an arrow key, a page key) sets:
// the text's value plus `delta`, held to the range.
std::int32_t stepped(std::u16string_view text, std::int64_t delta, SpinRange range);

// What leaving the field writes: a typed integer outside the range becomes
// the nearer bound; any other text stays (nothing).
std::optional<std::int32_t> valueOnLeaving(std::u16string_view text, SpinRange range);

// Whether typing `typed` is taken: digits, signs, the characters of the
// language's decimal separator and control characters only; anything else
// is refused (with a beep on the desktop). A paste is no typing and is not
// filtered.
bool acceptsTyped(std::u16string_view typed, std::u16string_view decimalSeparator);

}  // namespace spin_rules
