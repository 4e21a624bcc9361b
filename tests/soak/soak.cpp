// SPDX-License-Identifier: GPL-3.0-or-later
// A soak of the bench: `soak N [seed]` runs N ticks of the real bench core,
// drawing into the real apparatus picture through the image canvas, with a
// full pool of electrons, and changes the settings at random every few hundred
// ticks. After every change and at the end it checks the pool's invariants,
// that every reading is finite and in the meters' format with its sign, and
// that no allocation is left growing once warmed up; at the end, with the
// light off and the pool drained, the picture must be bit-identical to the
// apparatus picture it started from. Exits with status 1 and a message at the
// first fault, 0 when all held.
#include <QImage>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <new>
#include <random>
#include <string>
#include <string_view>

#include "model/bench.h"
#include "model/bench_readings.h"
#include "model/electron_pool.h"
#include "picture/picture_geometry.h"
#include "scene/bench_scene.h"
#include "shell/apparatus_picture.h"
#include "texts/lexicon.h"
#include "texts/meter_texts.h"
#include "toolkit/image_canvas.h"

// Live allocations through operator new: counted so that growth after the
// warm-up shows. The program's own and Qt's C++ allocations both pass here.
namespace {
std::atomic<std::int64_t> liveAllocations{0};
// The meters' texts in the bench's own language.
const texts::Lexicon kRussian;
}  // namespace

void* operator new(std::size_t size) {
  void* p = std::malloc(size == 0 ? 1 : size);
  if (!p)
    throw std::bad_alloc();
  ++liveAllocations;
  return p;
}

void operator delete(void* p) noexcept {
  if (p) {
    --liveAllocations;
    std::free(p);
  }
}

void operator delete(void* p, std::size_t) noexcept {
  operator delete(p);
}

namespace {

[[noreturn]] void fail(const std::string& what, std::int64_t tick) {
  std::fprintf(stderr, "soak: tick %lld: %s\n", static_cast<long long>(tick), what.c_str());
  std::exit(1);
}

// A reading's text is `[-]digits,fraction` followed by `unit`, with
// `fractionDigits` digits; its value must agree with `value` in sign and to
// within the last shown digit (truncated or rounded).
bool readsAs(std::string_view text, double value, int fractionDigits, std::string_view unit) {
  if (!std::isfinite(value) || text.size() < unit.size() ||
      text.substr(text.size() - unit.size()) != unit)
    return false;
  text.remove_suffix(unit.size());
  const bool negative = !text.empty() && text.front() == '-';
  if (negative)
    text.remove_prefix(1);
  const std::size_t comma = text.find(',');
  if (comma == 0 || comma == std::string_view::npos ||
      text.size() - comma - 1 != static_cast<std::size_t>(fractionDigits))
    return false;
  long double shown = 0.0L;
  long double scale = 1.0L;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i == comma)
      continue;
    const char c = text[i];
    if (c < '0' || c > '9')
      return false;
    shown = shown * 10 + (c - '0');
    if (i > comma)
      scale *= 10;
  }
  shown /= scale;
  if (negative)
    shown = -shown;
  const long double step = 1.0L / scale;
  const long double v = value;
  // A value that shows as zero may carry no sign; any other shows its own.
  if (shown != 0.0L && (shown < 0) != (v < 0))
    return false;
  return std::fabs(shown - v) <= step + std::fabs(v) * 1e-15L;
}

// The program's own bench scene with the picture it draws on, driven as the
// window drives it.
struct Soak {
  model::BenchSettings settings{500, 1000, 520, true};
  QImage picture = shell::drawApparatusPicture();
  toolkit::ImageCanvas canvas{&picture};
  scene::BenchScene scene;

  explicit Soak(std::uint64_t seed) : scene(seed, [this]() -> picture::Canvas& { return canvas; }) {
    bench().setWorkFunction(1.89);
    canvas.setPenWidth(1);
  }

  model::Bench& bench() { return scene.bench(); }
  const model::Bench& bench() const { return scene.bench(); }

  // Intensity, frequency and the switch redraw the rays at once, as in the
  // window.
  void drawRays() { scene.showLight(settings); }

  model::BenchReadings tick() { return scene.tick(settings).readings; }

  // Fills every free slot with a slow electron somewhere in the gap, so that
  // the pool runs full: its next step puts it where its flight time says.
  void fillPool(std::mt19937_64& rng) {
    std::uniform_real_distribution<double> time(0.0, 0.05);    // us
    std::uniform_real_distribution<double> energy(0.0, 0.01);  // eV
    model::ElectronPool pool = bench().electrons();
    for (std::int32_t slot = 1; slot <= model::kElectronSlots; ++slot) {
      if (pool.x[slot] != model::kFreeSlot)
        continue;
      pool.flightTime[slot] = time(rng);
      pool.kineticEnergy[slot] = energy(rng);
      pool.x[slot] =
          std::min(0.099, 0.593 * std::sqrt(pool.kineticEnergy[slot]) * pool.flightTime[slot]);
      pool.row[slot] =
          picture::kFirstDiscRow + static_cast<std::int32_t>(rng() % picture::kDiscRows);
    }
    bench().setElectrons(pool);
  }

  int busy() const {
    int n = 0;
    for (std::int32_t slot = 1; slot <= model::kElectronSlots; ++slot)
      n += bench().electrons().x[slot] != model::kFreeSlot;
    return n;
  }
};

void checkPool(const Soak& soak, std::int64_t tick) {
  const model::ElectronPool& pool = soak.bench().electrons();
  for (std::int32_t slot = 1; slot <= model::kElectronSlots; ++slot) {
    const double x = pool.x[slot];
    if (x == model::kFreeSlot)
      continue;
    if (!(x >= 0.0 && x < 0.1))
      fail("slot " + std::to_string(slot) + " stands outside the gap at " + std::to_string(x),
           tick);
    const std::int32_t row = pool.row[slot];
    if (row < picture::kFirstDiscRow || row >= picture::kFirstDiscRow + picture::kDiscRows)
      fail("slot " + std::to_string(slot) + " has row " + std::to_string(row), tick);
    if (!std::isfinite(pool.flightTime[slot]) || pool.flightTime[slot] < 0.0 ||
        !(pool.kineticEnergy[slot] >= 0.0))
      fail("slot " + std::to_string(slot) + " has a broken flight time or energy", tick);
  }
}

void checkReadings(const model::BenchReadings& r, std::int64_t tick) {
  const std::string energy = texts::photonEnergyText(kRussian, r.photonEnergyThousandths);
  if (!readsAs(energy, r.photonEnergy, 3, ""))
    fail("photon energy " + std::to_string(r.photonEnergy) + " reads " + energy, tick);
  const std::string volts = texts::voltmeterText(kRussian, r.voltageHundredths);
  if (!readsAs(volts, r.voltage, 2, " вольт"))
    fail("voltage " + std::to_string(r.voltage) + " reads " + volts, tick);
  const std::string amps = texts::microammeterText(kRussian, r.photocurrentThousandths);
  if (!readsAs(amps, r.photocurrent, 3, "  мкА"))
    fail("photocurrent " + std::to_string(r.photocurrent) + " reads " + amps, tick);
}

// A value a student can leave in a field: mostly in range, sometimes typed
// beyond it on the way to another value.
std::int32_t fieldValue(std::mt19937_64& rng, std::int32_t low, std::int32_t high) {
  constexpr std::int32_t kTyped[] = {
      0, -1, -5, 5, 2000, 5000, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
  if (rng() % 10 == 0)
    return kTyped[rng() % std::size(kTyped)];
  return low + static_cast<std::int32_t>(rng() % static_cast<std::uint64_t>(high - low + 1));
}

// Changes one setting at random, as a student or a teacher would.
void change(Soak& soak, std::mt19937_64& rng) {
  model::BenchSettings& s = soak.settings;
  switch (rng() % 5) {
    case 0:
      s.frequency = fieldValue(rng, 300, 2000);
      break;
    case 1:
      s.intensity = fieldValue(rng, 50, 500);
      break;
    case 2:
      // Mostly near the centre, where electrons fly slowly and stay long.
      s.sliderPosition = rng() % 2 ? fieldValue(rng, 0, 1040) : fieldValue(rng, 515, 530);
      break;
    case 3:
      s.lightOn = rng() % 4 != 0;
      break;
    default: {
      constexpr double kTypedWork[] = {0.0, -1.0, 1e-300, 1e300, -1e300, 3.14};
      if (rng() % 4 == 0)
        soak.bench().setWorkFunction(kTypedWork[rng() % std::size(kTypedWork)]);
      else
        soak.bench().drawWorkFunction();
      break;
    }
  }
  soak.drawRays();
}

// Light off, slider at +5 V: every electron reaches the anode.
void drain(Soak& bench, std::int64_t& tick) {
  bench.settings.lightOn = false;
  bench.settings.sliderPosition = 1040;
  bench.drawRays();
  for (int t = 0; t < 10000 && bench.busy() > 0; ++t, ++tick) {
    checkReadings(bench.tick(), tick);
  }
  if (bench.busy() > 0)
    fail("electrons still in flight after draining", tick);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: soak TICKS [SEED]\n");
    return 2;
  }
  const std::int64_t ticks = std::strtoll(argv[1], nullptr, 10);
  const std::uint64_t seed =
      argc == 3
          ? std::strtoull(argv[2], nullptr, 10)
          : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  std::printf("soak: %lld ticks, seed %llu\n", static_cast<long long>(ticks),
              static_cast<unsigned long long>(seed));

  std::mt19937_64 rng(seed);
  auto bench = std::make_unique<Soak>(seed);
  bench->canvas.finish();
  const QImage background = bench->picture.copy();
  bench->drawRays();

  constexpr std::int64_t kWarmUp = 3000;      // ticks before allocations settle
  constexpr std::int64_t kChangeEvery = 300;  // ticks between changes
  constexpr std::int64_t kRefillEvery = 20;   // ticks between top-ups of the pool
  std::int64_t settled = -1;                  // live allocations once warmed up
  std::int64_t changes = 0;
  std::int64_t busySlots = 0;  // summed over the ticks
  const auto start = std::chrono::steady_clock::now();
  std::int64_t tick = 0;
  for (; tick < ticks; ++tick) {
    // Between ticks nothing of a tick is alive, so the count is comparable
    // once the canvas has closed the painter it keeps open for its lines
    // (open only when the last change drew rays), as the picture control
    // closes it before each paint.
    if (tick % kChangeEvery == 0 && tick >= kWarmUp) {
      bench->canvas.finish();
      if (settled < 0)
        settled = liveAllocations;
      if (liveAllocations > settled)
        fail("live allocations grew from " + std::to_string(settled) + " to " +
                 std::to_string(liveAllocations.load()),
             tick);
    }
    if (tick % kRefillEvery == 0)
      bench->fillPool(rng);
    const model::BenchReadings readings = bench->tick();
    busySlots += bench->busy();
    if (tick % kChangeEvery == kChangeEvery - 1) {
      checkReadings(readings, tick);
      checkPool(*bench, tick);
      change(*bench, rng);
      ++changes;
    }
  }
  checkPool(*bench, tick);
  drain(*bench, tick);
  bench->canvas.finish();
  if (bench->picture != background)
    fail("the picture differs from the apparatus picture after the light went off", tick);

  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf(
      "soak: %lld ticks and %lld changes in %.2f s, %.0f of %d slots busy on average; all "
      "held\n",
      static_cast<long long>(tick), static_cast<long long>(changes), seconds,
      static_cast<double>(busySlots) / static_cast<double>(std::max<std::int64_t>(ticks, 1)),
      model::kElectronSlots);
  return 0;
}
