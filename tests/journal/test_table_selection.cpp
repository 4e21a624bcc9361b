// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the group each table shows as the journal changes: the student's
// choice kept or dropped, and the defaults otherwise.
#include <gtest/gtest.h>

#include "journal/journal.h"
#include "journal/table_selection.h"
#include "sample_points.h"

namespace {

using journal::GroupKey;
using journal::Journal;
using journal::SeriesValue;
using journal::TableSelection;

void recordAt(Journal& j, std::int32_t intensity, std::int32_t frequency, std::int32_t position,
              bool lightOn = true) {
  const model::BenchSettings s = journal_test::settingsOf(intensity, frequency, position, lightOn);
  j.record(journal_test::kTime, s, model::readingsFor(s, 2.0));
}

// Table 1-А's group shown, by its key.
GroupKey curveShown(TableSelection& selection, const Journal& j) {
  const journal::Analysis a = journal::analyse(j.points());
  return a.groups.at(selection.follow(j.points(), a).curve).key;
}

class Selection : public testing::Test {
 protected:
  // 1000 THz at 100 mW/m² with the most points (the default of 1-А), 800
  // THz at 100 (so that 100 mW/m² has the most groups, table 1-2's default)
  // and 1000 THz at 200 (so that 1000 THz has the most intensities, 1-1's).
  void SetUp() override {
    for (const std::int32_t position : {0, 300, 600, 1040})
      recordAt(j, 100, 1000, position);
    recordAt(j, 100, 800, 1040);
    recordAt(j, 200, 1000, 1040);
    follow();
  }

  TableSelection::Shown follow() {
    const journal::Analysis a = journal::analyse(j.points());
    return selection.follow(j.points(), a);
  }

  Journal j;
  TableSelection selection;
  const GroupKey defaultGroup{1, 100, 1000};
  const GroupKey other{1, 100, 800};
};

TEST_F(Selection, ShowsTheDefaultsUntilTheStudentChooses) {
  EXPECT_EQ(curveShown(selection, j), defaultGroup);
  const TableSelection::Shown shown = follow();
  EXPECT_EQ(shown.frequency, (SeriesValue{1, 1000}));
  EXPECT_EQ(shown.intensity, (SeriesValue{1, 100}));
  // Nor does the latest point's group take a table by itself.
  recordAt(j, 200, 1000, 0);
  EXPECT_EQ(curveShown(selection, j), defaultGroup);
}

TEST_F(Selection, KeepsAChoiceThroughRecordsIntoItsGroupAndWithTheLightOff) {
  selection.chooseCurve(other);
  selection.chooseFrequency(SeriesValue{1, 800});
  recordAt(j, 100, 800, 0);
  recordAt(j, 500, 2000, 0, false);  // no group: the light was off
  EXPECT_EQ(curveShown(selection, j), other);
  EXPECT_EQ(follow().frequency, (SeriesValue{1, 800}));
}

TEST_F(Selection, DropsAChoiceAtARecordIntoAnotherGroup) {
  selection.chooseCurve(other);
  selection.chooseIntensity(SeriesValue{1, 200});
  recordAt(j, 100, 1000, 100);
  EXPECT_EQ(curveShown(selection, j), defaultGroup);
  EXPECT_EQ(follow().intensity, (SeriesValue{1, 100}));
  // And the default stays when the student's group is recorded into again.
  recordAt(j, 100, 800, 100);
  EXPECT_EQ(curveShown(selection, j), defaultGroup);
}

TEST_F(Selection, DropsAChoiceWhoseGroupLeftTheJournal) {
  selection.chooseCurve(other);
  j.remove({5});
  EXPECT_EQ(curveShown(selection, j), defaultGroup);
  // Brought back, it is not chosen again.
  j.undo();
  EXPECT_EQ(curveShown(selection, j), defaultGroup);
}

TEST_F(Selection, DropsEveryChoiceWhenAnotherFileComesIn) {
  selection.chooseCurve(other);
  selection.chooseFrequency(SeriesValue{1, 800});
  selection.replaceFile();
  EXPECT_EQ(curveShown(selection, j), defaultGroup);
  EXPECT_EQ(follow().frequency, (SeriesValue{1, 1000}));
}

TEST(SelectionOfNothing, ShowsNoChoice) {
  TableSelection selection;
  const TableSelection::Shown shown = selection.follow({}, journal::analyse({}));
  EXPECT_EQ(shown.curve, 0U);
  EXPECT_FALSE(shown.frequency);
  EXPECT_FALSE(shown.intensity);
}

}  // namespace
