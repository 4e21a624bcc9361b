// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the live curve: a slider sweep gathers exactly what the meters
// showed at each place the slider reached, nothing else; the light's, the
// intensity's, the frequency's and the work function's changes start it
// anew; and its plot holds the journal's points of its group.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "journal/journal.h"
#include "lexicons.h"
#include "live_curve/live_curve.h"
#include "live_curve/live_plot.h"
#include "model/bench.h"

using test_support::kRussian;

namespace {

constexpr model::BenchSettings kLit{100, 1000, 0, true};

model::BenchSettings at(std::int32_t position, model::BenchSettings s = kLit) {
  s.sliderPosition = position;
  return s;
}

}  // namespace

// A sweep with jumps and steps back: each place reached holds its meters'
// readings, in slider order; places never reached are not there.
TEST(LiveCurve, HoldsWhatTheMetersShowedWhereTheSliderWas) {
  model::Bench bench(7);
  bench.setWorkFunction(2.0);
  live::LiveCurve curve;
  std::set<std::int32_t> reached;
  const std::vector<std::int32_t> sweep = {0, 3, 7, 290, 297, 298, 301, 298, 520, 1040, 1000, 624};
  for (const std::int32_t p : sweep) {
    const model::BenchReadings& r = bench.read(at(p));
    curve.feed(at(p), r, bench.workFunctionChanges());
    reached.insert(p);
    ASSERT_EQ(curve.latest()->position, p);
    ASSERT_EQ(curve.latest()->thousandths, r.photocurrentThousandths);
  }
  const std::vector<live::LivePoint> points = curve.points();
  ASSERT_EQ(points.size(), reached.size());
  EXPECT_EQ(curve.count(), static_cast<std::int32_t>(reached.size()));
  auto place = reached.begin();
  for (const live::LivePoint& p : points) {
    EXPECT_EQ(p.position, *place++);
    const model::BenchReadings r = bench.readingsFor(at(p.position));
    EXPECT_EQ(p.hundredths, r.voltageHundredths) << p.position;
    EXPECT_EQ(p.thousandths, r.photocurrentThousandths) << p.position;
  }
  EXPECT_EQ(curve.largestThousandths(), 3141);
}

// The same place again changes nothing, and a view need not redraw; a
// place being typed beyond the range adds nothing and leaves no slider mark.
TEST(LiveCurve, GrowsItsRevisionOnlyWhenItChanges) {
  model::Bench bench(7);
  live::LiveCurve curve;
  curve.feed(at(100), bench.read(at(100)), 1);
  const std::uint64_t revision = curve.revision();
  curve.feed(at(100), bench.read(at(100)), 1);
  EXPECT_EQ(curve.revision(), revision);
  curve.feed(at(5000), bench.read(at(5000)), 1);
  EXPECT_GT(curve.revision(), revision);
  EXPECT_EQ(curve.count(), 1);
  EXPECT_FALSE(curve.latest().has_value());
  curve.feed(at(-3), bench.read(at(-3)), 1);
  EXPECT_EQ(curve.count(), 1);
}

// Another intensity, frequency, light or work function is another curve.
TEST(LiveCurve, StartsAnewWithAnotherLightOrCathode) {
  model::Bench bench(7);
  const struct {
    model::BenchSettings settings;
    std::int64_t workFunction;
  } changes[] = {
      {{200, 1000, 0, true}, 1},
      {{200, 1200, 0, true}, 1},
      {{200, 1200, 0, false}, 1},
      {{200, 1200, 0, false}, 2},
  };
  live::LiveCurve curve;
  for (std::int32_t p = 0; p < 50; ++p)
    curve.feed(at(p), bench.read(at(p)), 1);
  ASSERT_EQ(curve.count(), 50);
  for (const auto& c : changes) {
    curve.feed(c.settings, bench.read(c.settings), c.workFunction);
    EXPECT_EQ(curve.count(), 1);
    EXPECT_EQ(curve.points().size(), 1U);
    EXPECT_EQ(curve.key().workFunction, c.workFunction);
    curve.feed(at(10, c.settings), bench.read(at(10, c.settings)), c.workFunction);
    EXPECT_EQ(curve.count(), 2);
  }
}

// The plot: the curve in volts and microamperes, the recorded points of its
// group in the journal's current series alone, an axis that holds them all,
// and the curve said in words.
TEST(LivePlot, HoldsTheCurveAndItsGroupsRecordedPoints) {
  model::Bench bench(7);
  bench.setWorkFunction(2.0);
  journal::Journal journal;
  const auto record = [&](const model::BenchSettings& s) {
    journal.record("2026-12-22T10:15:03+03:00", s, bench.readingsFor(s));
  };
  record(at(298));
  journal.startSeries();
  record(at(297));
  record(at(1040));
  record(at(700, {200, 1000, 0, true}));   // another intensity
  record(at(700, {100, 1000, 0, false}));  // the light off
  live::LiveCurve curve;
  for (const std::int32_t p : {297, 298, 520})
    curve.feed(at(p), bench.read(at(p)), bench.workFunctionChanges());
  const live::LivePlot plot = live::livePlotOf(kRussian, curve, journal);
  EXPECT_EQ(plot.title, "Характеристика: Серия 2, 100 мВт/м², 1000 ТГц");
  ASSERT_EQ(plot.seen.size(), 3U);
  EXPECT_EQ(plot.seen[2].x, 0.0);
  EXPECT_EQ(plot.seen[2].y, 2.141);
  EXPECT_EQ(plot.latest->y, 2.141);
  ASSERT_EQ(plot.recorded.size(), 2U);  // series 2's, at 297 and 1040
  EXPECT_EQ(plot.recorded[1].y, 3.141);
  EXPECT_EQ(plot.microampsTo, 5.0);
  EXPECT_EQ(plot.summary,
            "Характеристика: Серия 2, 100 мВт/м², 1000 ТГц. Показания в положениях движка: 3, от "
            "-2,14 до 0,00 В, наибольший ток 2,141 мкА; записано точек: 2");
}

TEST(LivePlot, TopsTheCurrentAxisAtARoundValue) {
  for (const auto& [largest, top] : std::vector<std::pair<double, double>>{{0.0, 1.0},
                                                                           {0.5, 1.0},
                                                                           {1.0, 1.0},
                                                                           {1.5, 2.0},
                                                                           {3.141, 5.0},
                                                                           {6.0, 10.0},
                                                                           {15.707, 20.0},
                                                                           {10.0, 10.0}})
    EXPECT_EQ(live::niceTop(largest), top) << largest;
}
