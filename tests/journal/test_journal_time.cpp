// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the journal's local-time check and its clock part.
#include <gtest/gtest.h>

#include "journal/journal_point.h"

namespace {

TEST(JournalTime, TakesOnlyARealLocalTimeWithItsOffset) {
  // 2028 is a leap year, so its 29 February exists; Z stands in for a numeric offset.
  for (const char* good :
       {"2026-12-22T10:15:03+03:00", "2028-02-29T23:59:59-09:30", "2026-01-01T00:00:00Z"}) {
    EXPECT_TRUE(journal::isJournalTime(good)) << good;
  }
  // These break one rule apiece: no offset, a space for the T, 29 February in a common year, hour
  // 24, a one-digit offset hour, a fraction of a second, nothing at all.
  for (const char* bad : {"2026-12-22T10:15:03", "2026-12-22 10:15:03+03:00",
                          "2027-02-29T10:15:03+03:00", "2026-12-22T24:00:00+03:00",
                          "2026-12-22T10:15:03+3:00", "2026-12-22T10:15:03.123+03:00", ""}) {
    EXPECT_FALSE(journal::isJournalTime(bad)) << bad;
  }
  EXPECT_EQ(journal::clockText("2026-12-22T10:15:03+03:00"), "10:15:03");
}

}  // namespace
