// SPDX-License-Identifier: GPL-3.0-or-later
// The laboratory guide: its step texts and its Start and Next actions.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace guide {

// The number of steps; the guide runs through steps 1 to kStepCount.
inline constexpr std::int32_t kStepCount = 27;

// The texts of steps 1 to 27 (UTF-8), at indices 0 to 26.
std::span<const std::string_view> stepTexts();

// The text of a step 1 to 27 (UTF-8); empty for any other number.
std::string_view stepText(std::int32_t step);

// What the guide shows: `StepNo` (0 while the guide is not running), whether
// the next button is enabled, and the instruction box's text (UTF-8).
struct GuideScreen {
  std::int32_t stepNo = 0;
  bool nextEnabled = false;
  std::string_view text;

  friend bool operator==(const GuideScreen&, const GuideScreen&) = default;
};

// The next button: one step on. After step 27 the guide stops: box empty,
// `StepNo` 0, next button disabled. The button's state is kept otherwise.
GuideScreen guideNext(const GuideScreen& screen);

// The same, for a window that holds only `StepNo`: the next button can only
// be pressed while enabled, so it counts as enabled.
GuideScreen guideNext(std::int32_t stepNo);

// The start button, from any state: `StepNo` 0, next button enabled, then
// one Next, which shows step 1.
GuideScreen guideStart();

}  // namespace guide
