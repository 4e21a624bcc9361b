// Emission and flight of the photoelectrons, drawn into the picture.
#include "model/electron_pool.h"

#include <cmath>

namespace model {

namespace {

constexpr picture::Rgb kWhite{255, 255, 255};
constexpr picture::Rgb kRed{255, 0, 0};

// Ticks between emissions at unit intensity.
constexpr long double kEmissionTicks = 3000.0L;
// Rows of the discs' top edges: the first and how many there are.
constexpr std::int32_t kFirstRow = 150;
constexpr std::int32_t kRows = 70;
// The picture column of the cathode side of the gap, pixels per metre, and
// the size of a disc's box in pixels.
constexpr long double kCathodeColumn = 170.0L;
constexpr long double kPixelsPerMetre = 2310.0L;
constexpr int kDiscSize = 7;
// Speed that 1 eV gives, in m/us, and half the acceleration that 1 V over the
// gap gives, in m/us^2.
constexpr long double kSpeedPerRootEv = 0.593L;
constexpr long double kHalfAccelerationPerVolt = 0.879L;
// Width of the gap in metres, and the flight time of one step in us.
constexpr long double kGap = 0.1L;
constexpr long double kTimeStep = 0.01L;

// Draws the disc of an electron at `x` metres whose box's top edge is `row`.
void drawDisc(picture::Canvas& canvas, picture::Rgb color, double x, std::int32_t row) {
  canvas.setBrushColor(color);
  canvas.setPenColor(color);
  // Rounded half to even in the default rounding mode.
  const auto column = static_cast<int>(std::rint(x * kPixelsPerMetre) + kCathodeColumn);
  canvas.ellipse(column, row, column + kDiscSize, row + kDiscSize);
}

}  // namespace

void freeAllSlots(ElectronPool& pool) {
  pool.X.fill(kFreeSlot);
}

void emitElectron(ElectronPool& pool, double& emissionCounter, const EmissionInputs& inputs,
                  RandomSource& random) {
  // 3000 / intensity has no value at 0, and no meaning below it.
  if (inputs.intensity <= 0)
    return;
  if (!(inputs.photonEnergy >= inputs.workFunction && inputs.lightSwitch == 0))
    return;

  emissionCounter = static_cast<double>(static_cast<long double>(emissionCounter) + 1.0L);
  const long double ticks = std::rint(kEmissionTicks / inputs.intensity);
  if (!(ticks <= emissionCounter))
    return;

  emissionCounter = 0.0;
  for (std::int32_t slot = kElectronSlots; slot >= 1; --slot) {
    if (pool.X[slot] != kFreeSlot)
      continue;
    pool.X[slot] = kJustEmitted;
    pool.FlightTime[slot] = 0.0;
    pool.Row[slot] = kFirstRow + random.below(kRows);
    pool.KineticEnergy[slot] =
        static_cast<double>(static_cast<long double>(inputs.photonEnergy) - inputs.workFunction);
    return;
  }
}

void flyElectrons(ElectronPool& pool, double voltage, picture::Canvas& canvas) {
  for (std::int32_t slot = 1; slot <= kElectronSlots; ++slot) {
    if (pool.X[slot] == kFreeSlot)
      continue;
    drawDisc(canvas, kWhite, pool.X[slot], pool.Row[slot]);

    const long double t = pool.FlightTime[slot];
    const long double moved =
        kSpeedPerRootEv * std::sqrt(static_cast<long double>(pool.KineticEnergy[slot])) * t +
        kHalfAccelerationPerVolt * voltage * (t * t);
    // A NaN, or an infinity from the formula or from storing a value beyond
    // the range of a double, is a fault of the move: the electron stays.
    const double stored = static_cast<double>(moved);
    if (std::isfinite(stored))
      pool.X[slot] = stored;

    const long double x = pool.X[slot];
    if (x >= 0.0L && x < kGap) {
      drawDisc(canvas, kRed, pool.X[slot], pool.Row[slot]);
      pool.FlightTime[slot] = static_cast<double>(t + kTimeStep);
    } else {
      pool.X[slot] = kFreeSlot;
    }
  }
}

}  // namespace model
