// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the guide's Start and Next transitions: the step shown and the
// next button's state.
#include <gtest/gtest.h>

#include <cstdint>

#include "guide/guide_steps.h"

namespace {

using guide::GuideScreen;

TEST(GuideNext, WalksEveryStepInTurnThenStops) {
  GuideScreen screen = guide::guideStart();
  for (std::int32_t step = 1; step <= guide::kStepCount; ++step) {
    EXPECT_EQ(screen.stepNo, step);
    EXPECT_TRUE(screen.nextEnabled);
    screen = guide::guideNext(screen);
  }
  EXPECT_EQ(screen, (GuideScreen{0, false}));
}

TEST(GuideNext, FromStepNoAloneMatchesTheFullState) {
  for (std::int32_t step = 0; step <= 27; ++step) {
    EXPECT_EQ(guide::guideNext(step), guide::guideNext(GuideScreen{step, true}))
        << "from step " << step;
  }
}

}  // namespace
