// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the report's signature as journal events (undone and redone like
// any edit), of the runs behind a journal's points, and of the group each
// table shows by default.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "journal/journal.h"
#include "journal/journal_runs.h"
#include "journal/table_defaults.h"
#include "sample_points.h"

namespace {

using journal::Journal;
using journal::SignatureField;

void recordAt(Journal& j, std::int32_t intensity, std::int32_t frequency, std::int32_t position,
              double w = 2.0) {
  const model::BenchSettings s = journal_test::settingsOf(intensity, frequency, position);
  j.record(journal_test::kTime, s, model::readingsFor(s, w));
}

TEST(Signature, IsAnEditThatUndoAndRedoTakeBackAndBring) {
  Journal j;
  recordAt(j, 100, 1000, 0);
  EXPECT_TRUE(j.sign(SignatureField::Student, "Иванова"));
  EXPECT_FALSE(j.sign(SignatureField::Student, "Иванова"));  // the same text: no event
  EXPECT_TRUE(j.sign(SignatureField::Student, "Иванова Мария"));
  EXPECT_TRUE(j.sign(SignatureField::Conclusion, "Вывод"));
  EXPECT_EQ(j.events().size(), 4U);
  EXPECT_EQ(j.signature(), (journal::Signature{"Иванова Мария", "", "Вывод"}));
  ASSERT_TRUE(j.undo());
  ASSERT_TRUE(j.undo());
  EXPECT_EQ(j.signature(), (journal::Signature{"Иванова", "", ""}));
  EXPECT_EQ(j.points().size(), 1U);  // the record is the next edit back
  ASSERT_TRUE(j.redo());
  EXPECT_EQ(j.signature().student, "Иванова Мария");
  ASSERT_TRUE(j.undo());
  ASSERT_TRUE(j.undo());
  ASSERT_TRUE(j.undo());
  EXPECT_TRUE(j.points().empty());
  EXPECT_FALSE(j.canUndo());
  // A new signature after the undos drops what could be redone.
  EXPECT_TRUE(j.sign(SignatureField::Group, "ФИ-21"));
  EXPECT_FALSE(j.canRedo());
}

TEST(RecordingRuns, NameTheSeedOfEveryPointStillInTheJournal) {
  Journal j;
  for (int i = 0; i < 3; ++i)
    recordAt(j, 100, 1000, 1040);
  j.startSeries();  // a new work function in the same run
  recordAt(j, 100, 800, 1040);
  j.continueRun("1.1.0", 43);  // nothing recorded: left out
  j.continueRun("1.1.0", 44);
  recordAt(j, 100, 600, 1040);
  recordAt(j, 100, 600, 0);
  j.remove({6});
  const auto runs = journal::recordingRuns("1.0.0", 42, j);
  const std::vector<journal::RecordingRun> expected{{"1.0.0", 42, {1, 2, 3, 4}},
                                                    {"1.1.0", 44, {5}}};
  EXPECT_EQ(runs, expected);
  EXPECT_FALSE(journal::seedReplaysEverySeries("1.0.0"));
  EXPECT_TRUE(journal::seedReplaysEverySeries("1.1.0"));
  j.clear();
  EXPECT_TRUE(journal::recordingRuns("1.0.0", 42, j).empty());
}

// Slider places that give a stopping voltage at 2 eV: no current, then a
// current, at each frequency.
void recordStopping(Journal& j, std::int32_t intensity, std::int32_t frequency) {
  std::int32_t zero = 0;
  while (zero < 1040 &&
         model::readingsFor(journal_test::settingsOf(intensity, frequency, zero + 1), 2.0)
                 .photocurrent == 0.0)
    ++zero;
  recordAt(j, intensity, frequency, zero);
  recordAt(j, intensity, frequency, zero + 1);
}

TEST(TableDefaults, TakeTheGroupWithTheMostPointsThatGivesAResult) {
  Journal j;
  recordStopping(j, 100, 800);
  recordStopping(j, 100, 1000);
  recordStopping(j, 100, 1200);
  for (const std::int32_t position : {0, 100, 200, 1040})  // more points, but no result
    recordAt(j, 200, 1000, position == 0 ? 1040 : position + 900);
  recordAt(j, 50, 1000, 1040);  // the latest point
  const journal::Analysis a = journal::analyse(j.points());
  ASSERT_EQ(a.groups.size(), 5U);
  const auto key = [&a](std::size_t i) { return a.groups[i].key; };
  // 1-А: the 200 mW/m² group has four points but no stopping voltage.
  EXPECT_EQ(key(journal::defaultGroup(a)), (journal::GroupKey{1, 100, 800}));
  // 1-2: 100 mW/m² with three frequencies, not the latest point's 50.
  EXPECT_EQ(journal::defaultIntensity(a), (journal::SeriesValue{1, 100}));
  EXPECT_EQ(journal::stoppingCount(a, 1, 100), 3);
  // 1-1: 1000 THz with three intensities.
  EXPECT_EQ(journal::defaultFrequency(a), (journal::SeriesValue{1, 1000}));
  EXPECT_EQ(journal::saturationCount(a, 1, 1000), 3);
  // Nothing recorded: no group and no choice.
  const journal::Analysis none = journal::analyse({});
  EXPECT_EQ(journal::defaultGroup(none), 0U);
  EXPECT_FALSE(journal::defaultIntensity(none));
  EXPECT_FALSE(journal::defaultFrequency(none));
}

}  // namespace
