// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the bench object: its two streams from one seed, and its tick as
// readings, then emission, then flight.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "model/bench.h"
#include "model/bench_readings.h"
#include "model/electron_pool.h"
#include "model/random_source.h"
#include "model/work_function.h"
#include "picture/picture_geometry.h"

namespace {

// Light on at full intensity above the threshold of every work function in
// the table: an electron leaves the cathode every few ticks.
constexpr model::BenchSettings kLightOn{500, 2000, 520, true};

// The work functions of a run: the first, then `draws` more, with `ticks`
// steps under `settings` before each further draw.
std::vector<double> workFunctionsOf(std::uint64_t seed, int draws, int ticks,
                                    const model::BenchSettings& settings) {
  model::Bench bench(seed);
  std::vector<double> drawn{bench.workFunction()};
  for (int d = 0; d < draws; ++d) {
    for (int t = 0; t < ticks; ++t)
      bench.step(settings);
    drawn.push_back(bench.drawWorkFunction());
  }
  return drawn;
}

TEST(Bench, TheNthWorkFunctionDependsOnlyOnTheSeedAndN) {
  for (const std::uint64_t seed : {std::uint64_t{1}, std::uint64_t{42}, ~std::uint64_t{0}}) {
    const std::vector<double> untouched = workFunctionsOf(seed, 6, 0, kLightOn);
    // Electrons flying between the draws, for a short while or a long one,
    // or the light off, leave the sequence as it is.
    EXPECT_EQ(workFunctionsOf(seed, 6, 37, kLightOn), untouched) << seed;
    EXPECT_EQ(workFunctionsOf(seed, 6, 1000, kLightOn), untouched) << seed;
    model::BenchSettings dark = kLightOn;
    dark.lightOn = false;
    EXPECT_EQ(workFunctionsOf(seed, 6, 200, dark), untouched) << seed;
    // The work-function stream is the generator seeded with the seed, so the
    // first draw of a seed is the one every earlier version made.
    model::RandomSource plain(seed);
    EXPECT_EQ(untouched.front(), model::pickWorkFunction(plain)) << seed;
  }
}

TEST(Bench, ElectronsFlyTheSameForTheSameSeedWhateverWasDrawn) {
  model::Bench quiet(7);
  model::Bench drawing(7);
  quiet.setWorkFunction(1.89);
  for (int t = 0; t < 300; ++t) {
    // Draws on one bench, then the same work function set back: the
    // electrons' stream takes no part in a draw.
    drawing.drawWorkFunction();
    drawing.setWorkFunction(1.89);
    quiet.step(kLightOn);
    drawing.step(kLightOn);
  }
  for (std::int32_t slot = 1; slot <= model::kElectronSlots; ++slot) {
    ASSERT_EQ(quiet.electrons().x[slot], drawing.electrons().x[slot]) << slot;
    ASSERT_EQ(quiet.electrons().row[slot], drawing.electrons().row[slot]) << slot;
  }
  EXPECT_NE(model::electronSeedFor(7), std::uint64_t{7});
}

TEST(Bench, WorkFunctionsDrawnFromOutsideLeaveTheElectronsToTheSeed) {
  model::Bench seeded(9);
  model::Bench outside(9);
  std::vector<double> given{4.5, 2.15, 5.29};
  std::size_t next = 0;
  outside.drawFrom([&given, &next] { return given[next++ % given.size()]; });
  // The current work function is drawn anew from the source, not counted.
  EXPECT_EQ(outside.workFunction(), 4.5);
  EXPECT_EQ(outside.workFunctionsDrawn(), 1);
  EXPECT_EQ(outside.drawWorkFunction(), 2.15);
  EXPECT_EQ(outside.drawWorkFunction(), 5.29);
  EXPECT_EQ(outside.workFunctionsDrawn(), 3);
  EXPECT_TRUE(outside.drawsFromOutside());
  EXPECT_FALSE(seeded.drawsFromOutside());
  // With the same work function set on both, the seed flies the same electrons.
  seeded.setWorkFunction(1.89);
  outside.setWorkFunction(1.89);
  for (int t = 0; t < 300; ++t) {
    seeded.step(kLightOn);
    outside.step(kLightOn);
  }
  for (std::int32_t slot = 1; slot <= model::kElectronSlots; ++slot) {
    ASSERT_EQ(seeded.electrons().x[slot], outside.electrons().x[slot]) << slot;
    ASSERT_EQ(seeded.electrons().row[slot], outside.electrons().row[slot]) << slot;
  }
}

TEST(Bench, SaysWhereItsWorkFunctionCameFrom) {
  using model::WorkFunctionOrigin;
  model::Bench bench(9);
  EXPECT_EQ(bench.workFunctionOrigin(), WorkFunctionOrigin::kStart);
  // Drawn anew from another source at once, it is still the start's.
  bench.drawFrom([] { return 4.5; });
  EXPECT_EQ(bench.workFunctionOrigin(), WorkFunctionOrigin::kStart);
  bench.setWorkFunction(2.0);
  EXPECT_EQ(bench.workFunctionOrigin(), WorkFunctionOrigin::kTyped);
  EXPECT_TRUE(model::chosenByStudent(bench.workFunctionOrigin()));
  bench.drawWorkFunction();
  EXPECT_EQ(bench.workFunctionOrigin(), WorkFunctionOrigin::kDrawn);
  EXPECT_FALSE(model::chosenByStudent(bench.workFunctionOrigin()));
}

// One step is the readings of its settings, then one emission and one
// flight at the voltage read, from the pool as it stood.
TEST(Bench, StepComposesReadingsEmissionAndFlight) {
  model::Bench bench(11);
  bench.setWorkFunction(2.0);
  model::ElectronPool pool = bench.electrons();
  double counter = bench.emissionCounter();
  model::RandomSource electrons(model::electronSeedFor(11));
  const model::BenchSettings settings{250, 1500, 700, true};
  for (int t = 0; t < 120; ++t) {
    const model::BenchStep step = bench.step(settings);
    const model::BenchReadings expected = model::readingsFor(settings, 2.0);
    ASSERT_TRUE(step.readings == expected) << t;
    ASSERT_TRUE(bench.readings() == expected) << t;
    model::emitElectron(pool, counter, {expected.photonEnergy, 2.0, settings.intensity, true},
                        {picture::kFirstDiscRow, picture::kDiscRows}, electrons);
    const model::ElectronMoves moves = model::flyElectrons(pool, expected.voltage);
    ASSERT_EQ(step.moves.count, moves.count) << t;
    for (int m = 0; m < moves.count; ++m)
      ASSERT_EQ(step.moves.moves[m], moves.moves[m]) << t << ", move " << m;
    ASSERT_EQ(bench.emissionCounter(), counter) << t;
  }
  EXPECT_TRUE(bench.hasRead());
}

TEST(Bench, ReadingsBeforeTheFirstStepAreThoseOfTheStartSettings) {
  model::Bench bench(3);
  EXPECT_FALSE(bench.hasRead());
  EXPECT_TRUE(bench.readings() == bench.readingsFor(model::BenchSettings{}));
  EXPECT_EQ(bench.workFunctionsDrawn(), 1);
  bench.drawWorkFunction();
  EXPECT_EQ(bench.workFunctionsDrawn(), 2);
}

}  // namespace
