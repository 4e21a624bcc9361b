// SPDX-License-Identifier: GPL-3.0-or-later
// The guide's two transitions.
#include "guide/guide_steps.h"

namespace guide {

GuideScreen guideNext(const GuideScreen& screen) {
  GuideScreen next = screen;
  // A 32-bit counter that wraps instead of overflowing.
  next.stepNo = static_cast<std::int32_t>(static_cast<std::uint32_t>(screen.stepNo) + 1u);
  if (next.stepNo == kStepCount + 1) {
    next.stepNo = 0;
    next.nextEnabled = false;
  }
  return next;
}

GuideScreen guideNext(std::int32_t stepNo) {
  return guideNext(GuideScreen{stepNo, true});
}

GuideScreen guideStart() {
  return guideNext(GuideScreen{0, true});
}

}  // namespace guide
