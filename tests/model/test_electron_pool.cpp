// Tests of the electron pool: the emission cadence and counter, the order in
// which slots are taken, and the flight drawn through a recording canvas.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "model/electron_pool.h"
#include "model/photoelectric.h"
#include "model/random_source.h"
#include "recording_canvas.h"

namespace {

using testing_support::CanvasCall;
using testing_support::RecordingCanvas;

constexpr picture::Rgb kWhite{255, 255, 255};
constexpr picture::Rgb kRed{255, 0, 0};
constexpr std::int32_t kOn = 0;
constexpr std::int32_t kOff = 1;
constexpr int kRayPenWidth = 3;

template <typename Case>
std::string caseName(const testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

// The left column of the box of an electron at `x` metres.
int columnOf(double x) {
  return static_cast<int>(std::rint(x * 2310.0L) + 170.0L);
}

int busySlots(const model::ElectronPool& pool) {
  int busy = 0;
  for (std::int32_t slot = 1; slot <= model::kElectronSlots; ++slot) {
    if (pool.X[slot] != model::kFreeSlot)
      ++busy;
  }
  return busy;
}

// The model side of the bench on one tick: emission, then flight.
struct Bench {
  model::ElectronPool pool;
  double counter = 0.0;
  model::RandomSource random{42};
  RecordingCanvas canvas;
  // 4.14 eV photons on a 2 eV cathode, intensity 50, light on.
  model::EmissionInputs inputs{model::PhotonEnergyFor(1000), 2.0, 50, kOn};
  double voltage = 0.0;

  Bench() { canvas.setPenWidth(kRayPenWidth); }

  // Runs one tick and returns the number of electrons emitted in it: those
  // drawn at column 170 for the first time (X = 0 after the first step).
  int tick() {
    const int busyBefore = busySlots(pool);
    model::emitElectron(pool, counter, inputs, random);
    const int emitted = busySlots(pool) - busyBefore;
    model::flyElectrons(pool, voltage, canvas);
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
    model::emitElectron(pool, counter, inputs, random);
    inputs.lightSwitch = kOff;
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
  Bench bench;
  bench.inputs.intensity = GetParam().intensity;
  const int period = GetParam().period;
  const std::vector<int> expected = {period, 2 * period, 3 * period, 4 * period};
  EXPECT_EQ(bench.emissionTicks(4 * period + period - 1), expected);
}

INSTANTIATE_TEST_SUITE_P(Intensities, EmissionCadence, testing::ValuesIn(kCadenceCases),
                         caseName<CadenceCase>);

TEST(Emission, TheFirstElectronIsDrawnAtColumn170InItsTick) {
  Bench bench;
  for (int t = 1; t < 60; ++t)
    bench.tick();
  EXPECT_TRUE(bench.canvas.calls.empty());
  bench.tick();
  ASSERT_EQ(bench.canvas.calls.size(), 2u);
  const CanvasCall& drawn = bench.canvas.calls[1];
  EXPECT_EQ(drawn.brush, kRed);
  EXPECT_EQ(drawn.x1, 170);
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
    {"light_off", [](model::EmissionInputs& in) { in.lightSwitch = kOff; }},
    {"photon_below_work_function", [](model::EmissionInputs& in) { in.workFunction = 5.29; }},
    {"intensity_zero", [](model::EmissionInputs& in) { in.intensity = 0; }},
    {"intensity_negative", [](model::EmissionInputs& in) { in.intensity = -50; }},
};

class EmissionPause : public testing::TestWithParam<PauseCase> {};

TEST_P(EmissionPause, KeepsTheCountAndGoesOnFromIt) {
  Bench bench;
  const model::EmissionInputs running = bench.inputs;
  for (int t = 0; t < 25; ++t)
    bench.tick();
  ASSERT_EQ(bench.counter, 25.0);

  GetParam().pause(bench.inputs);
  EXPECT_TRUE(bench.emissionTicks(200).empty());
  EXPECT_EQ(bench.counter, 25.0);

  bench.inputs = running;
  const std::vector<int> expected = {35, 95};
  EXPECT_EQ(bench.emissionTicks(100), expected);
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
  Bench bench;
  for (int t = 0; t < GetParam().ticksAtFifty; ++t)
    bench.tick();
  bench.inputs.intensity = GetParam().raisedIntensity;
  const std::vector<int> expected = {1, 1 + GetParam().nextPeriod};
  EXPECT_EQ(bench.emissionTicks(1 + GetParam().nextPeriod), expected);
}

INSTANTIATE_TEST_SUITE_P(Raises, EmissionRaise, testing::ValuesIn(kRaiseCases),
                         caseName<RaiseCase>);

TEST(Emission, TakesTheHighestFreeSlot) {
  Bench bench;
  bench.inputs.intensity = 500;
  auto emitAfterSixTicks = [&bench] {
    for (int t = 0; t < 6; ++t)
      model::emitElectron(bench.pool, bench.counter, bench.inputs, bench.random);
  };
  emitAfterSixTicks();
  EXPECT_EQ(bench.pool.X[250], model::kJustEmitted);
  EXPECT_EQ(bench.pool.X[249], model::kFreeSlot);
  emitAfterSixTicks();
  EXPECT_EQ(bench.pool.X[249], model::kJustEmitted);
  EXPECT_EQ(busySlots(bench.pool), 2);

  bench.pool.X[250] = model::kFreeSlot;
  emitAfterSixTicks();
  EXPECT_EQ(bench.pool.X[250], model::kJustEmitted);
  EXPECT_EQ(bench.pool.X[248], model::kFreeSlot);
}

TEST(Emission, SetsTheNewElectronsFields) {
  Bench bench;
  bench.inputs = {model::PhotonEnergyFor(1000), 3.14, 500, kOn};
  for (int emitted = 0; emitted < model::kElectronSlots; ++emitted) {
    bench.counter = 5.0;
    model::emitElectron(bench.pool, bench.counter, bench.inputs, bench.random);
  }
  for (std::int32_t slot = 1; slot <= model::kElectronSlots; ++slot) {
    EXPECT_EQ(bench.pool.X[slot], model::kJustEmitted) << slot;
    EXPECT_EQ(bench.pool.FlightTime[slot], 0.0) << slot;
    EXPECT_EQ(bench.pool.KineticEnergy[slot], model::PhotonEnergyFor(1000) - 3.14) << slot;
    EXPECT_GE(bench.pool.Row[slot], 150) << slot;
    EXPECT_LE(bench.pool.Row[slot], 219) << slot;
  }
}

TEST(Emission, WithEverySlotBusyEmitsNothingAndResetsTheCounter) {
  Bench bench;
  for (std::int32_t slot = 1; slot <= model::kElectronSlots; ++slot)
    bench.pool.X[slot] = 0.05;
  bench.counter = 59.0;
  model::emitElectron(bench.pool, bench.counter, bench.inputs, bench.random);
  EXPECT_EQ(bench.counter, 0.0);
  for (std::int32_t slot = 1; slot <= model::kElectronSlots; ++slot) {
    ASSERT_EQ(bench.pool.X[slot], 0.05) << slot;
  }
}

TEST(Pool, StartsAndResetsWithEverySlotFree) {
  model::ElectronPool pool;
  EXPECT_EQ(busySlots(pool), 0);
  pool.X.fill(0.02);
  model::freeAllSlots(pool);
  EXPECT_EQ(busySlots(pool), 0);
}

// Checks that a tick's calls are one white erase at `erased` and, unless
// `drawn` is negative, one red disc at `drawn`, both in row `row`.
void expectStep(const std::vector<CanvasCall>& calls, int erased, int drawn, int row) {
  ASSERT_EQ(calls.size(), drawn < 0 ? 1u : 2u);
  EXPECT_EQ(calls[0].kind, CanvasCall::Ellipse);
  EXPECT_EQ(calls[0].brush, kWhite);
  EXPECT_EQ(calls[0].pen, kWhite);
  EXPECT_EQ(calls[0].x1, erased);
  EXPECT_EQ(calls[0].y1, row);
  EXPECT_EQ(calls[0].x2, erased + 7);
  EXPECT_EQ(calls[0].y2, row + 7);
  if (drawn < 0)
    return;
  EXPECT_EQ(calls[1].brush, kRed);
  EXPECT_EQ(calls[1].pen, kRed);
  EXPECT_EQ(calls[1].x1, drawn);
  EXPECT_EQ(calls[1].y1, row);
  EXPECT_EQ(calls[1].x2, drawn + 7);
  EXPECT_EQ(calls[1].y2, row + 7);
}

TEST(Flight, NearOneElectronVoltCrossesTheGapInSeventeenDrawnSteps) {
  Bench bench;
  bench.inputs = {model::PhotonEnergyFor(1000), 3.14, 500, kOn};
  const std::int32_t slot = bench.emitOne();
  const int row = bench.pool.Row[slot];

  int erased = columnOf(model::kJustEmitted);
  EXPECT_EQ(erased, 392870);
  for (int step = 1; step <= 17; ++step) {
    bench.canvas.calls.clear();
    bench.tick();
    ASSERT_NE(bench.pool.X[slot], model::kFreeSlot) << "step " << step;
    const int drawn = columnOf(bench.pool.X[slot]);
    expectStep(bench.canvas.calls, erased, drawn, row);
    EXPECT_NEAR(bench.pool.FlightTime[slot], 0.01 * step, 1e-12);
    erased = drawn;
  }
  EXPECT_EQ(columnOf(0.0), 170);
  EXPECT_NEAR(bench.pool.X[slot], 0.09488, 5e-6);

  // The 18th step would take X to 0.10081, past the anode.
  bench.canvas.calls.clear();
  bench.tick();
  EXPECT_EQ(bench.pool.X[slot], model::kFreeSlot);
  expectStep(bench.canvas.calls, erased, -1, row);
  for (const CanvasCall& call : bench.canvas.calls)
    EXPECT_EQ(call.penWidth, kRayPenWidth);
}

TEST(Flight, FirstStepDrawsAtTheCathode) {
  Bench bench;
  bench.inputs = {model::PhotonEnergyFor(1000), 3.14, 500, kOn};
  const std::int32_t slot = bench.emitOne();
  bench.tick();
  EXPECT_EQ(bench.pool.X[slot], 0.0);
  expectStep(bench.canvas.calls, 392870, 170, bench.pool.Row[slot]);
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

TEST_P(ElectronAtRest, StaysAtColumn170UntilTheVoltageChanges) {
  Bench bench;
  const double photonEnergy = model::PhotonEnergyFor(1000);
  bench.inputs = {photonEnergy, photonEnergy, 500, kOn};
  const std::int32_t slot = bench.emitOne();
  for (int t = 0; t < 100; ++t)
    bench.tick();
  EXPECT_EQ(bench.pool.KineticEnergy[slot], 0.0);
  EXPECT_EQ(bench.pool.X[slot], 0.0);
  EXPECT_EQ(bench.canvas.calls.back().x1, 170);
  EXPECT_EQ(bench.canvas.calls.back().brush, kRed);

  bench.voltage = GetParam().laterVoltage;
  bench.canvas.calls.clear();
  bench.tick();
  if (GetParam().freed) {
    EXPECT_EQ(bench.pool.X[slot], model::kFreeSlot);
    expectStep(bench.canvas.calls, 170, -1, bench.pool.Row[slot]);
  } else {
    ASSERT_EQ(bench.canvas.calls.size(), 2u);
    EXPECT_GT(bench.canvas.calls[1].x1, 170);
  }
}

INSTANTIATE_TEST_SUITE_P(Voltages, ElectronAtRest, testing::ValuesIn(kStillCases),
                         caseName<StillCase>);

TEST(Flight, RetardingVoltageTurnsTheElectronBackToTheCathode) {
  Bench bench;
  bench.inputs = {model::PhotonEnergyFor(1000), 3.14, 500, kOn};
  bench.voltage = -2.0;
  const std::int32_t slot = bench.emitOne();
  std::vector<int> columns;
  while (bench.pool.X[slot] != model::kFreeSlot && columns.size() < 100) {
    bench.tick();
    if (bench.pool.X[slot] != model::kFreeSlot)
      columns.push_back(columnOf(bench.pool.X[slot]));
  }
  ASSERT_EQ(bench.pool.X[slot], model::kFreeSlot);
  // 0.593 t - 1.758 t^2 peaks near 0.05 m at t = 0.17 us and is back at 0
  // near t = 0.34 us.
  EXPECT_EQ(columns.size(), 34u);
  int peak = 0;
  for (std::size_t i = 1; i < columns.size(); ++i) {
    if (columns[i] > columns[peak])
      peak = static_cast<int>(i);
  }
  EXPECT_LT(columns[peak], 401);
  EXPECT_GT(columns[peak], columns.back());
  EXPECT_LT(columns.back(), 190);
  EXPECT_EQ(bench.canvas.calls.back().brush, kWhite);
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
  Bench bench;
  constexpr std::int32_t slot = 7;
  bench.pool.X[slot] = 0.05;
  bench.pool.Row[slot] = 160;
  bench.pool.FlightTime[slot] = GetParam().flightTime;
  bench.pool.KineticEnergy[slot] = GetParam().kineticEnergy;
  model::flyElectrons(bench.pool, GetParam().voltage, bench.canvas);
  EXPECT_EQ(bench.pool.X[slot], 0.05);
  expectStep(bench.canvas.calls, columnOf(0.05), columnOf(0.05), 160);
  EXPECT_NEAR(bench.pool.FlightTime[slot], GetParam().flightTime + 0.01, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Faults, FlightFault, testing::ValuesIn(kFaultCases), caseName<FaultCase>);

TEST(Flight, HandlesSlotsInAscendingOrderEachErasedThenDrawn) {
  Bench bench;
  const std::int32_t slots[] = {3, 120, 250};
  for (const std::int32_t slot : slots) {
    bench.pool.X[slot] = 0.0;
    bench.pool.Row[slot] = 150 + slot % 70;
    bench.pool.FlightTime[slot] = 0.0;
    bench.pool.KineticEnergy[slot] = 0.0;
  }
  model::flyElectrons(bench.pool, 0.0, bench.canvas);
  ASSERT_EQ(bench.canvas.calls.size(), 6u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(bench.canvas.calls[2 * i].brush, kWhite);
    EXPECT_EQ(bench.canvas.calls[2 * i + 1].brush, kRed);
    EXPECT_EQ(bench.canvas.calls[2 * i + 1].y1, 150 + slots[i] % 70);
  }
}

}  // namespace
