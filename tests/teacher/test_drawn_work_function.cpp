// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the work function drawn from the system's random source: the
// same table with the same chance for each entry as the seeded draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "model/work_function.h"
#include "teacher/drawn_work_function.h"

namespace {

TEST(DrawnWorkFunction, EachDrawFallsInTheBandTheSeededDrawGivesItsMiddle) {
  std::map<double, std::uint32_t> draws;
  for (std::uint32_t k = 0; k < teacher::kDrawCount; ++k) {
    const double w = teacher::workFunctionForDrawIndex(k);
    // The middle of the k-th thousandth of [0, 1): never on a band's bound.
    EXPECT_EQ(w, model::workFunctionForDraw((k + 0.5) / 1000.0)) << k;
    ++draws[w];
  }
  // Each band is 0,059 wide, the last 0,056: so many of the 1000 draws.
  ASSERT_EQ(draws.size(), model::kWorkFunctionTable.size());
  for (std::size_t band = 0; band < model::kWorkFunctionTable.size(); ++band) {
    EXPECT_EQ(draws[model::kWorkFunctionTable[band]],
              band + 1 < model::kWorkFunctionTable.size() ? 59u : 56u)
        << band;
  }
  EXPECT_EQ(teacher::workFunctionForDrawIndex(teacher::kDrawCount + 5),
            model::kWorkFunctionTable.back());
}

TEST(DrawnWorkFunction, DrawsComeFromTheTableAndVary) {
  std::map<double, int> seen;
  for (int i = 0; i < 400; ++i)
    ++seen[teacher::drawHiddenWorkFunction()];
  for (const auto& [w, count] : seen) {
    EXPECT_NE(std::find(model::kWorkFunctionTable.begin(), model::kWorkFunctionTable.end(), w),
              model::kWorkFunctionTable.end())
        << w;
  }
  // 400 draws over 17 entries: fewer than 10 distinct ones would be a chance
  // far below one in 10^100.
  EXPECT_GE(seen.size(), 10u);
}

}  // namespace
