// SPDX-License-Identifier: GPL-3.0-or-later
// The laboratory guide: its steps and its Start and Next actions.
#pragma once

#include <cstdint>

namespace guide {

// The number of steps; the guide runs through steps 1 to kStepCount.
inline constexpr std::int32_t kStepCount = 27;

// What the guide shows: `StepNo` (0 while the guide is not running) and
// whether the next button is enabled. The instruction box shows the step's
// text (texts::guideStepText), empty at 0.
struct GuideScreen {
  std::int32_t stepNo = 0;
  bool nextEnabled = false;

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
