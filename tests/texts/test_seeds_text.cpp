// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the seeds' list: point numbers as ranges, one seed or several,
// and the note on a seed of version 1.0.0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lexicons.h"
#include "texts/seeds_text.h"

using test_support::kRussian;

namespace {

// A run is three or more consecutive numbers: 1, 2, 3 becomes "1–3", while the pair 7, 8 stays a
// comma list. No seeds give no lines at all, not an empty heading.
TEST(SeedsText, ListsEachRunWithItsPointsAsRanges) {
  EXPECT_EQ(texts::numberRangesText({1, 2, 3, 5, 7, 8, 10, 11, 12}), "1–3, 5, 7, 8, 10–12");
  EXPECT_EQ(texts::numberRangesText({58}), "58");
  EXPECT_TRUE(texts::seedsLines(kRussian, {}).empty());
  std::vector<std::int64_t> first;
  for (std::int64_t n = 1; n <= 57; ++n)
    first.push_back(n);
  // Both seeds share one line under the plural heading, yet each bracket picks its own form:
  // "точки" for 1–57, "точка" for the lone 58.
  EXPECT_EQ(texts::seedsLines(kRussian, {{"1.1.0", 42, first}, {"1.1.0", 43, {58}}}),
            std::vector<std::string>{"Зёрна опытов: 42 (точки 1–57), 43 (точка 58)"});
  EXPECT_EQ(texts::seedsLines(kRussian, {{"1.1.0", 7, {1, 2}}}),
            std::vector<std::string>{"Зерно опыта: 7 (точки 1, 2)"});
}

TEST(SeedsText, SaysThatASeedOfVersionOneReplaysOnlyItsFirstSeries) {
  // Versions are mixed so that the note must name seed 42 alone, while the list still holds both.
  const std::vector<std::string> lines =
      texts::seedsLines(kRussian, {{"1.0.0", 42, {1, 2}}, {"1.1.0", 43, {3}}});
  ASSERT_EQ(lines.size(), 2U);
  EXPECT_EQ(lines[0], "Зёрна опытов: 42 (точки 1, 2), 43 (точка 3)");
  EXPECT_EQ(lines[1],
            "Зерно 42 записано версией 1.0.0 и повторяет только первую серию своего опыта: эта "
            "версия брала следующие работы выхода из потока электронов.");
}

}  // namespace
