// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the electron pool: the emission cadence and counter, the order in
// which slots are taken, and the moves of the flight.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "case_name.h"
#include "model/electron_pool.h"
#include "model/photoelectric.h"
#include "model/random_source.h"
#include "model/work_function.h"

namespace {

constexpr bool kOn = true;
constexpr bool kOff = false;
// The rows of the picture's electron band.
constexpr model::DiscRows kRows{150, 70};

using test_support::caseName;

int busySlots(const model::ElectronPool& pool) {
  int busy = 0;
  for (std::int32_t slot = 1; slot <= model::kElectronSlots; ++slot) {
    if (pool.x[slot] != model::kFreeSlot)
      ++busy;
  }
  return busy;
}

// The electron pool driven through its two operations directly, emission then
// flight, with inputs set by hand: the units under test, apart from the
// bench that composes them (test_bench.cpp).
struct PoolRig {
  model::ElectronPool pool;
  double counter = 0.0;
  model::RandomSource random{42};
  // 4.14 eV photons on a 2 eV cathode, intensity 50, light on.
  model::EmissionInputs inputs{model::photonEnergyFor(1000), 2.0, 50, kOn};
  double voltage = 0.0;
  model::ElectronMoves moves;  // of the last tick

  void emit() { model::emitElectron(pool, counter, inputs, kRows, random); }

  // Runs one tick and returns the number of electrons emitted in it.
  int tick() {
    const int busyBefore = busySlots(pool);
    emit();
    const int emitted = busySlots(pool) - busyBefore;
    moves = model::flyElectrons(pool, voltage);
    return emitted;
  }

  // The ticks, counted from 1, at which an electron was emitted.
  std::vector<int> emissionTicks(int ticks) {
    std::vector<int> at;
    for (int t = 1; t <= ticks; ++t) {
      if (tick() > 0)
        at.push_back(t);
    }
    return at;
  }

  // Emits one electron at once and then turns the light off, so that it
  // flies alone.
  std::int32_t emitOne() {
    inputs.intensity = 500;
    counter = 5.0;  // one short of round(3000 / 500)
    emit();
    inputs.lightOn = kOff;
    return model::kElectronSlots;
  }
};

struct CadenceCase {
  const char* name;
  std::int32_t intensity;
  int period;  // ticks between emissions
};

void PrintTo(const CadenceCase& c, std::ostream* os) {
  *os << c.name;
}

// 3000 / I with halves to the even count: 7.5 gives 8, 12.5 gives 12, 37.5
// gives 38.
const CadenceCase kCadenceCases[] = {
    {"i50", 50, 60},
    {"i100", 100, 30},
    {"i500", 500, 6},
    {"i400_half_up_to_even", 400, 8},
    {"i240_half_down_to_even", 240, 12},
    {"i80_half_up_to_even", 80, 38},
};

class EmissionCadence : public testing::TestWithParam<CadenceCase> {};

TEST_P(EmissionCadence, EmitsAndDrawsEveryPeriodTicks) {
  PoolRig rig;
  rig.inputs.intensity = GetParam().intensity;
  const int period = GetParam().period;
  const std::vector<int> expected = {period, 2 * period, 3 * period, 4 * period};
  EXPECT_EQ(rig.emissionTicks(4 * period + period - 1), expected);
}

INSTANTIATE_TEST_SUITE_P(Intensities, EmissionCadence, testing::ValuesIn(kCadenceCases),
                         caseName<CadenceCase>);

TEST(Emission, TheFirstElectronReachesTheCathodeInItsTick) {
  PoolRig rig;
  for (int t = 1; t < 60; ++t) {
    rig.tick();
    ASSERT_EQ(rig.moves.count, 0) << t;
  }
  rig.tick();
  ASSERT_EQ(rig.moves.count, 1);
  const model::ElectronMove expected{250, rig.pool.row[250], model::kJustEmitted, 0.0, false};
  EXPECT_EQ(rig.moves.moves[0], expected);
  EXPECT_EQ(rig.pool.flightTime[250], 0.01);
}

// A pause during which emission is impossible, as a change of the inputs.
struct PauseCase {
  const char* name;
  void (*pause)(model::EmissionInputs&);
};

void PrintTo(const PauseCase& c, std::ostream* os) {
  *os << c.name;
}

const PauseCase kPauseCases[] = {
    {"light_off", [](model::EmissionInputs& in) { in.lightOn = kOff; }},
    {"photon_below_work_function", [](model::EmissionInputs& in) { in.workFunction = 5.29; }},
    {"intensity_zero", [](model::EmissionInputs& in) { in.intensity = 0; }},
    {"intensity_negative", [](model::EmissionInputs& in) { in.intensity = -50; }},
};

class EmissionPause : public testing::TestWithParam<PauseCase> {};

TEST_P(EmissionPause, KeepsTheCountAndGoesOnFromIt) {
  PoolRig rig;
  const model::EmissionInputs running = rig.inputs;
  for (int t = 0; t < 25; ++t)
    rig.tick();
  ASSERT_EQ(rig.counter, 25.0);

  GetParam().pause(rig.inputs);
  EXPECT_TRUE(rig.emissionTicks(200).empty());
  EXPECT_EQ(rig.counter, 25.0);

  rig.inputs = running;
  const std::vector<int> expected = {35, 95};
  EXPECT_EQ(rig.emissionTicks(100), expected);
}

INSTANTIATE_TEST_SUITE_P(Pauses, EmissionPause, testing::ValuesIn(kPauseCases),
                         caseName<PauseCase>);

struct RaiseCase {
  const char* name;
  int ticksAtFifty;
  std::int32_t raisedIntensity;
  int nextPeriod;
};

void PrintTo(const RaiseCase& c, std::ostream* os) {
  *os << c.name;
}

// After the raise N falls to (or below) the count, which emits at the next
// tick; then the new period runs from 0.
const RaiseCase kRaiseCases[] = {
    {"count_reaches_n", 29, 100, 30},
    {"n_falls_below_count", 25, 500, 6},
};

class EmissionRaise : public testing::TestWithParam<RaiseCase> {};

TEST_P(EmissionRaise, EmitsAtTheNextTick) {
  PoolRig rig;
  for (int t = 0; t < GetParam().ticksAtFifty; ++t)
    rig.tick();
  rig.inputs.intensity = GetParam().raisedIntensity;
  const std::vector<int> expected = {1, 1 + GetParam().nextPeriod};
  EXPECT_EQ(rig.emissionTicks(1 + GetParam().nextPeriod), expected);
}

INSTANTIATE_TEST_SUITE_P(Raises, EmissionRaise, testing::ValuesIn(kRaiseCases),
                         caseName<RaiseCase>);

TEST(Emission, TakesTheHighestFreeSlot) {
  PoolRig rig;
  rig.inputs.intensity = 500;
  auto emitAfterSixTicks = [&rig] {
    for (int t = 0; t < 6; ++t)
      rig.emit();
  };
  emitAfterSixTicks();
  EXPECT_EQ(rig.pool.x[250], model::kJustEmitted);
  EXPECT_EQ(rig.pool.x[249], model::kFreeSlot);
  emitAfterSixTicks();
  EXPECT_EQ(rig.pool.x[249], model::kJustEmitted);
  EXPECT_EQ(busySlots(rig.pool), 2);

  rig.pool.x[250] = model::kFreeSlot;
  emitAfterSixTicks();
  EXPECT_EQ(rig.pool.x[250], model::kJustEmitted);
  EXPECT_EQ(rig.pool.x[248], model::kFreeSlot);
}

TEST(Emission, SetsTheNewElectronsFields) {
  PoolRig rig;
  rig.inputs = {model::photonEnergyFor(1000), 3.14, 500, kOn};
  for (int emitted = 0; emitted < model::kElectronSlots; ++emitted) {
    rig.counter = 5.0;
    rig.emit();
  }
  for (std::int32_t slot = 1; slot <= model::kElectronSlots; ++slot) {
    EXPECT_EQ(rig.pool.x[slot], model::kJustEmitted) << slot;
    EXPECT_EQ(rig.pool.flightTime[slot], 0.0) << slot;
    EXPECT_EQ(rig.pool.kineticEnergy[slot], model::photonEnergyFor(1000) - 3.14) << slot;
    EXPECT_GE(rig.pool.row[slot], 150) << slot;
    EXPECT_LE(rig.pool.row[slot], 219) << slot;
  }
}

TEST(Emission, WithEverySlotBusyEmitsNothingAndResetsTheCounter) {
  PoolRig rig;
  for (std::int32_t slot = 1; slot <= model::kElectronSlots; ++slot)
    rig.pool.x[slot] = 0.05;
  rig.counter = 59.0;
  rig.emit();
  EXPECT_EQ(rig.counter, 0.0);
  for (std::int32_t slot = 1; slot <= model::kElectronSlots; ++slot) {
    ASSERT_EQ(rig.pool.x[slot], 0.05) << slot;
  }
}

TEST(Pool, StartsAndResetsWithEverySlotFree) {
  model::ElectronPool pool;
  EXPECT_EQ(busySlots(pool), 0);
  pool.x.fill(0.02);
  model::freeAllSlots(pool);
  EXPECT_EQ(busySlots(pool), 0);
}

// Checks that a tick moved one electron, in `row`, from `from` to `to` (m),
// or out of the gap when `left`.
void expectMove(const model::ElectronMoves& moves, double from, double to, bool left, int row) {
  ASSERT_EQ(moves.count, 1);
  const model::ElectronMove& move = moves.moves[0];
  EXPECT_EQ(move.from, from);
  EXPECT_EQ(move.to, to);
  EXPECT_EQ(move.left, left);
  EXPECT_EQ(move.row, row);
}

TEST(Flight, NearOneElectronVoltCrossesTheGapInSeventeenSteps) {
  PoolRig rig;
  rig.inputs = {model::photonEnergyFor(1000), 3.14, 500, kOn};
  const std::int32_t slot = rig.emitOne();
  const int row = rig.pool.row[slot];

  double from = model::kJustEmitted;
  for (int step = 1; step <= 17; ++step) {
    rig.tick();
    ASSERT_NE(rig.pool.x[slot], model::kFreeSlot) << "step " << step;
    expectMove(rig.moves, from, rig.pool.x[slot], false, row);
    EXPECT_NEAR(rig.pool.flightTime[slot], 0.01 * step, 1e-12);
    from = rig.pool.x[slot];
  }
  EXPECT_NEAR(rig.pool.x[slot], 0.09488, 5e-6);

  // The 18th step takes X to 0.10081, past the anode.
  rig.tick();
  EXPECT_EQ(rig.pool.x[slot], model::kFreeSlot);
  ASSERT_EQ(rig.moves.count, 1);
  EXPECT_TRUE(rig.moves.moves[0].left);
  EXPECT_EQ(rig.moves.moves[0].from, from);
  EXPECT_NEAR(rig.moves.moves[0].to, 0.10081, 5e-6);
}

TEST(Flight, FirstStepStartsAtTheCathode) {
  PoolRig rig;
  rig.inputs = {model::photonEnergyFor(1000), 3.14, 500, kOn};
  const std::int32_t slot = rig.emitOne();
  rig.tick();
  EXPECT_EQ(rig.pool.x[slot], 0.0);
  expectMove(rig.moves, model::kJustEmitted, 0.0, false, rig.pool.row[slot]);
}

struct StillCase {
  const char* name;
  double laterVoltage;
  bool freed;
};

void PrintTo(const StillCase& c, std::ostream* os) {
  *os << c.name;
}

const StillCase kStillCases[] = {
    {"accelerating_voltage_moves_it_on", 0.01, false},
    {"retarding_voltage_frees_it", -0.01, true},
};

class ElectronAtRest : public testing::TestWithParam<StillCase> {};

TEST_P(ElectronAtRest, StaysAtTheCathodeUntilTheVoltageChanges) {
  PoolRig rig;
  const double photonEnergy = model::photonEnergyFor(1000);
  rig.inputs = {photonEnergy, photonEnergy, 500, kOn};
  const std::int32_t slot = rig.emitOne();
  for (int t = 0; t < 100; ++t)
    rig.tick();
  EXPECT_EQ(rig.pool.kineticEnergy[slot], 0.0);
  EXPECT_EQ(rig.pool.x[slot], 0.0);
  expectMove(rig.moves, 0.0, 0.0, false, rig.pool.row[slot]);

  rig.voltage = GetParam().laterVoltage;
  rig.tick();
  ASSERT_EQ(rig.moves.count, 1);
  EXPECT_EQ(rig.moves.moves[0].left, GetParam().freed);
  if (GetParam().freed) {
    EXPECT_EQ(rig.pool.x[slot], model::kFreeSlot);
  } else {
    EXPECT_GT(rig.pool.x[slot], 0.0);
  }
}

INSTANTIATE_TEST_SUITE_P(Voltages, ElectronAtRest, testing::ValuesIn(kStillCases),
                         caseName<StillCase>);

TEST(Flight, RetardingVoltageTurnsTheElectronBackToTheCathode) {
  PoolRig rig;
  rig.inputs = {model::photonEnergyFor(1000), 3.14, 500, kOn};
  rig.voltage = -2.0;
  const std::int32_t slot = rig.emitOne();
  std::vector<double> places;
  while (rig.pool.x[slot] != model::kFreeSlot && places.size() < 100) {
    rig.tick();
    if (rig.pool.x[slot] != model::kFreeSlot)
      places.push_back(rig.pool.x[slot]);
  }
  ASSERT_EQ(rig.pool.x[slot], model::kFreeSlot);
  EXPECT_TRUE(rig.moves.moves[0].left);
  EXPECT_LT(rig.moves.moves[0].to, 0.0);
  // 0.593 t - 1.758 t^2 peaks near 0.05 m at t = 0.17 us and is back at 0
  // near t = 0.34 us.
  EXPECT_EQ(places.size(), 34u);
  const double peak = *std::max_element(places.begin(), places.end());
  EXPECT_NEAR(peak, 0.05, 0.001);
  EXPECT_LT(places.back(), 0.01);
}

struct FaultCase {
  const char* name;
  double kineticEnergy;
  double voltage;
  double flightTime;
};

void PrintTo(const FaultCase& c, std::ostream* os) {
  *os << c.name;
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

const FaultCase kFaultCases[] = {
    {"root_of_negative_energy", -1.0, 0.0, 0.1},
    {"infinite_energy", kInf, 0.0, 0.1},
    {"infinite_energy_times_zero_time", kInf, 0.0, 0.0},
    {"infinite_voltage", 1.0, kInf, 0.1},
    {"nan_voltage", 1.0, kNaN, 0.1},
    {"beyond_the_range_of_a_double", 1.0, DBL_MAX, 2.0},
};

class FlightFault : public testing::TestWithParam<FaultCase> {};

TEST_P(FlightFault, KeepsXAndGoesOn) {
  PoolRig rig;
  constexpr std::int32_t slot = 7;
  rig.pool.x[slot] = 0.05;
  rig.pool.row[slot] = 160;
  rig.pool.flightTime[slot] = GetParam().flightTime;
  rig.pool.kineticEnergy[slot] = GetParam().kineticEnergy;
  const model::ElectronMoves moves = model::flyElectrons(rig.pool, GetParam().voltage);
  EXPECT_EQ(rig.pool.x[slot], 0.05);
  expectMove(moves, 0.05, 0.05, false, 160);
  EXPECT_NEAR(rig.pool.flightTime[slot], GetParam().flightTime + 0.01, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Faults, FlightFault, testing::ValuesIn(kFaultCases), caseName<FaultCase>);

TEST(Flight, ReportsTheSlotsInAscendingOrder) {
  PoolRig rig;
  const std::int32_t slots[] = {3, 120, 250};
  for (const std::int32_t slot : slots) {
    rig.pool.x[slot] = 0.0;
    rig.pool.row[slot] = 150 + slot % 70;
    rig.pool.flightTime[slot] = 0.0;
    rig.pool.kineticEnergy[slot] = 0.0;
  }
  const model::ElectronMoves moves = model::flyElectrons(rig.pool, 0.0);
  ASSERT_EQ(moves.count, 3);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(moves.moves[i].slot, slots[i]);
    EXPECT_EQ(moves.moves[i].row, 150 + slots[i] % 70);
  }
}

// The same seed and the same inputs give the same work function and the same
// pool, so that a run can be replayed from its seed.
TEST(Replay, SameSeedAndInputsGiveTheSamePool) {
  auto run = [](std::uint64_t seed) {
    PoolRig rig;
    rig.random.seed(seed);
    rig.inputs.workFunction = model::pickWorkFunction(rig.random);
    // Slow electrons under a changing small voltage keep the pool busy.
    rig.inputs.photonEnergy = rig.inputs.workFunction + 0.01;
    rig.inputs.intensity = 500;
    for (int t = 0; t < 1000; ++t) {
      rig.voltage = model::voltageFor(520 + t % 3);
      rig.tick();
    }
    return std::pair{rig.inputs.workFunction, rig.pool};
  };
  const auto [workFunction, pool] = run(20261222);
  const auto [again, replayed] = run(20261222);
  EXPECT_EQ(again, workFunction);
  EXPECT_EQ(replayed.x, pool.x);
  EXPECT_EQ(replayed.row, pool.row);
  EXPECT_EQ(replayed.flightTime, pool.flightTime);
  EXPECT_EQ(replayed.kineticEnergy, pool.kineticEnergy);
  EXPECT_GT(busySlots(pool), 10);
  // Another seed draws other rows.
  EXPECT_NE(run(7).second.row, pool.row);
}

}  // namespace
