// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the spin edit's text, and its steps, hold and typing filter.
#include "spin_rules/spin_rules.h"

#include <algorithm>
#include <limits>

namespace spin_rules {
namespace {

// Unicode's control characters (general category Cc).
bool isControl(char16_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

}  // namespace

std::optional<std::int32_t> readInteger(std::u16string_view text) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
    negative = text[i] == u'-';
    ++i;
  }
  // Empty text and a lone sign both end here, as no digit is left to read.
  if (i == text.size())
    return std::nullopt;
  // The magnitude may reach 2^31 for a negative number.
  const std::int64_t limit =
      std::int64_t{std::numeric_limits<std::int32_t>::max()} + (negative ? 1 : 0);
  std::int64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c < u'0' || c > u'9')
      return std::nullopt;
    magnitude = magnitude * 10 + (c - u'0');
    // Checked after each digit, so the 64-bit magnitude cannot overflow however long the text is.
    // "-2147483648" just fits its limit of 2147483648, while the same digits without the sign pass
    // 2147483647 and give nothing.
    if (magnitude > limit)
      return std::nullopt;
  }
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::int32_t valueOf(std::u16string_view text, SpinRange range) {
  return readInteger(text).value_or(range.minimum);
}

std::int32_t heldToRange(std::int64_t value, SpinRange range) {
  // std::clamp needs its lower bound not above its upper one, so a range of 5 to 3 is taken as 5
  // to 5.
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(value, range.minimum, std::max(range.minimum, range.maximum)));
}

std::int32_t stepped(std::u16string_view text, std::int64_t delta, SpinRange range) {
  // Added in 64 bits, so a step up from "2147483647" stops at the maximum instead of wrapping. In
  // 0 to 99, "150" stepped by -1 is 149, then held to 99.
  return heldToRange(std::int64_t{valueOf(text, range)} + delta, range);
}

std::optional<std::int32_t> valueOnLeaving(std::u16string_view text, SpinRange range) {
  const std::optional<std::int32_t> typed = readInteger(text);
  // In 0 to 99, "150" gives 99, while "007" and "abc" give nothing and stay as typed.
  if (typed && (*typed < range.minimum || *typed > range.maximum))
    return heldToRange(*typed, range);
  return std::nullopt;
}

bool acceptsTyped(std::u16string_view typed, std::u16string_view decimalSeparator) {
  // Characters are judged one by one, so "1-2" is taken here and readInteger refuses it later.
  // Empty input is taken.
  return std::all_of(typed.begin(), typed.end(), [decimalSeparator](char16_t c) {
    return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' ||
           decimalSeparator.find(c) != std::u16string_view::npos || isControl(c);
  });
}

}  // namespace spin_rules
