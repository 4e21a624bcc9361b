// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the journal's edits: record, delete and clear with their undo and
// redo, the series counter, and the events each change leaves.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "journal/journal.h"
#include "sample_points.h"

namespace {

using journal::Journal;
using journal::Point;

// One step of a script: 'R' records, 'D' deletes `numbers`, 'C' clears,
// 'U' undoes, 'Y' redoes, 'S' starts a series; `changes` is what the step
// must return (a record always changes the journal).
struct Step {
  char action;
  std::vector<std::int64_t> numbers = {};
  bool changes = true;
};

struct ScriptCase {
  const char* name;
  std::vector<Step> steps;
  std::vector<std::int64_t> shown;  // the numbers of the points at the end
  bool canUndo;
  bool canRedo;
};

void PrintTo(const ScriptCase& c, std::ostream* os) {
  *os << c.name;
}

// Each record gets its own settings, so a restored point that differs in
// anything from the recorded one is caught.
model::BenchSettings settingsFor(std::int64_t number) {
  return journal_test::settingsOf(50 + static_cast<std::int32_t>(number), 1000,
                                  300 + static_cast<std::int32_t>(number));
}

bool run(Journal& j, const Step& s) {
  switch (s.action) {
    case 'R': {
      const std::int64_t next = j.points().empty() ? 1 : j.points().back().number + 1;
      j.record(journal_test::kTime, settingsFor(next), model::readingsFor(settingsFor(next), 2.0));
      return true;
    }
    case 'D':
      return j.remove(s.numbers);
    case 'C':
      return j.clear();
    case 'U':
      return j.undo();
    case 'Y':
      return j.redo();
    default:
      j.startSeries();
      return true;
  }
}

const ScriptCase kScripts[] = {
    {"record_undo", {{'R'}, {'R'}, {'R'}, {'U'}}, {1, 2}, true, true},
    {"record_undo_redo", {{'R'}, {'R'}, {'U'}, {'Y'}}, {1, 2}, true, false},
    {"delete_undo", {{'R'}, {'R'}, {'R'}, {'D', {3, 1}}, {'U'}}, {1, 2, 3}, true, true},
    {"delete_undo_redo", {{'R'}, {'R'}, {'R'}, {'D', {1, 3}}, {'U'}, {'Y'}}, {2}, true, false},
    {"delete_of_absent_numbers_is_no_edit", {{'R'}, {'D', {7}, false}, {'U'}}, {}, false, true},
    {"clear_undo", {{'R'}, {'R'}, {'C'}, {'U'}}, {1, 2}, true, true},
    {"clear_undo_redo", {{'R'}, {'R'}, {'C'}, {'U'}, {'Y'}}, {}, true, false},
    {"clear_of_an_empty_journal_is_no_edit",
     {{'C', {}, false}, {'U', {}, false}},
     {},
     false,
     false},
    {"undo_in_reverse_order", {{'R'}, {'R'}, {'D', {1}}, {'R'}, {'U'}, {'U'}}, {1, 2}, true, true},
    {"undo_everything_then_redo_everything",
     {{'R'}, {'D', {1}}, {'U'}, {'U'}, {'U', {}, false}, {'Y'}, {'Y'}, {'Y', {}, false}},
     {},
     true,
     false},
    {"a_record_after_an_undo_drops_the_redo_and_keeps_numbers_unique",
     {{'R'}, {'R'}, {'U'}, {'R'}, {'Y', {}, false}},
     {1, 3},
     true,
     false},
    {"a_series_start_is_not_undone_and_keeps_the_redo",
     {{'R'}, {'U'}, {'S'}, {'Y'}},
     {1},
     true,
     false},
};

class Script : public testing::TestWithParam<ScriptCase> {};

TEST_P(Script, LeavesThePointsAsRecorded) {
  const ScriptCase& c = GetParam();
  Journal j;
  std::map<std::int64_t, Point> recorded;
  for (const Step& s : c.steps) {
    EXPECT_EQ(run(j, s), s.changes) << s.action;
    if (s.action == 'R') {
      recorded[j.points().back().number] = j.points().back();
    }
  }
  std::vector<Point> expected;
  for (std::int64_t n : c.shown) {
    expected.push_back(recorded.at(n));
  }
  EXPECT_EQ(j.points(), expected);
  EXPECT_EQ(j.canUndo(), c.canUndo);
  EXPECT_EQ(j.canRedo(), c.canRedo);
}

INSTANTIATE_TEST_SUITE_P(Edits, Script, testing::ValuesIn(kScripts),
                         journal_test::caseName<ScriptCase>);

TEST(Series, StartAtAWorkFunctionChangeThatFollowsARecord) {
  Journal j;
  const auto record = [&j] {
    return j.record(journal_test::kTime, settingsFor(1), model::readingsFor(settingsFor(1), 2.0))
        .series;
  };
  j.startSeries();  // no record yet: the first series goes on
  EXPECT_EQ(record(), 1);
  EXPECT_EQ(record(), 1);
  j.startSeries();
  j.startSeries();  // two changes with no record between: one new series
  EXPECT_EQ(j.series(), 2);
  EXPECT_EQ(record(), 2);
  j.undo();  // the undone point still holds series 2, so a change moves on
  j.startSeries();
  EXPECT_EQ(record(), 3);
  j.continueRun("1.0", 42);
  EXPECT_EQ(record(), 4);
}

TEST(Record, RefusesATimeWithoutItsOffset) {
  Journal j;
  EXPECT_THROW(j.record("2026-12-22T10:15:03", {}, {}), std::invalid_argument);
  EXPECT_TRUE(j.points().empty());
  EXPECT_TRUE(j.events().empty());
}

TEST(Events, RecordTheChangesThatHappened) {
  Journal j;
  j.record(journal_test::kTime, settingsFor(1), {});
  j.record(journal_test::kTime, settingsFor(2), {});
  j.remove({2, 9, 2});
  j.clear();
  j.clear();
  j.undo();
  j.redo();
  j.startSeries();
  ASSERT_EQ(j.events().size(), 7u);
  EXPECT_EQ(j.events()[2], journal::Event{journal::Deleted{{2}}});
  EXPECT_EQ(j.events()[6], journal::Event{journal::SeriesStarted{2}});
}

// A stopping voltage left out of the fit is an edit of its own: undone and
// redone in its turn among the records and deletes, dropped from the redo
// by a later edit, refused when it would change nothing; the points stay.
TEST(FitChoice, IsUndoneAndRedoneLikeAnEdit) {
  Journal j;
  run(j, {'R'});
  run(j, {'R'});
  const journal::GroupKey key{1, 52, 1000};
  const journal::GroupKey other{1, 51, 1000};
  ASSERT_TRUE(j.leaveOutOfFit(key, true));
  EXPECT_FALSE(j.leaveOutOfFit(key, true));
  ASSERT_TRUE(j.leaveOutOfFit(other, true));
  ASSERT_TRUE(j.leaveOutOfFit(key, false));
  EXPECT_EQ(j.outOfFit(), (std::set<journal::GroupKey>{other}));
  EXPECT_EQ(j.points().size(), 2u);
  ASSERT_TRUE(j.undo());  // key left out again
  EXPECT_EQ(j.outOfFit(), (std::set<journal::GroupKey>{key, other}));
  ASSERT_TRUE(j.undo());
  ASSERT_TRUE(j.undo());
  EXPECT_TRUE(j.outOfFit().empty());
  ASSERT_TRUE(j.undo());  // the second record
  EXPECT_EQ(j.points().size(), 1u);
  ASSERT_TRUE(j.redo());
  ASSERT_TRUE(j.redo());
  EXPECT_EQ(j.outOfFit(), (std::set<journal::GroupKey>{key}));
  run(j, {'D', {1}});
  EXPECT_FALSE(j.canRedo());
  EXPECT_EQ(j.outOfFit(), (std::set<journal::GroupKey>{key}));
  EXPECT_EQ(j.apply(journal::FitChoice{key, true}).kind, journal::Refusal::Kind::FitSame);
  EXPECT_EQ(j.apply(journal::FitChoice{other, false}).number, 0);
}

// A named cathode belongs to the series it was chosen in and to no other;
// it is no edit, so undo passes it by.
TEST(CathodeNamed, NamesItsSeriesAlone) {
  Journal j;
  run(j, {'R'});
  j.startSeries();
  j.nameCathode(model::Metal::kCopper);
  run(j, {'R'});
  j.startSeries();
  run(j, {'R'});
  EXPECT_EQ(j.cathodes(), (std::map<std::int32_t, model::Metal>{{2, model::Metal::kCopper}}));
  ASSERT_TRUE(j.undo());
  ASSERT_TRUE(j.undo());
  EXPECT_EQ(j.cathodes().size(), 1u);
  EXPECT_EQ(j.events()[2], journal::Event(journal::CathodeNamed{2, model::Metal::kCopper}));
}

}  // namespace
