// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the bench's law: the voltage of every slider position, the
// photocurrent between cut-off and saturation, and the numbers the readings
// carry (their texts are tested with src/texts).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "model/bench_readings.h"
#include "model/photoelectric.h"

namespace {

model::BenchReadings readingsAt(std::int32_t intensity, std::int32_t frequency,
                                std::int32_t position, bool lightOn = false,
                                double workFunction = 2.0) {
  return model::readingsFor({intensity, frequency, position, lightOn}, workFunction);
}

TEST(Voltage, HoldsForEveryThirtyTwoBitPosition) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  EXPECT_DOUBLE_EQ(model::voltageFor(kMax), (2147483647.0 - 520.0) * 5.0 / 520.0);
  EXPECT_DOUBLE_EQ(model::voltageFor(kMin), (-2147483648.0 - 520.0) * 5.0 / 520.0);
  EXPECT_EQ(model::voltageFor(520 + 104), 1.0);
}

// The readings carry the numbers behind what the instruments show, as the law stores them.
TEST(Readings, CarryTheNumbersAndTheirShownUnits) {
  const model::BenchReadings r = readingsAt(100, 1000, 624, true, 2.0);
  EXPECT_EQ(r.photonEnergy, 4.14);
  EXPECT_EQ(r.voltage, 1.0);
  EXPECT_EQ(r.photocurrent, 100 * 0.03141592);
  EXPECT_EQ(r.voltageHundredths, 100);
  EXPECT_EQ(r.photonEnergyThousandths, 4140);
}

// Every frequency of the field, and typed ones well past it, reads as the
// thousandths of the exact decimal product 414 * f / 100000 eV, cut toward
// zero, while the stored energy stays the law's double (300 THz is stored
// just below 1.242 eV and reads 1242).
TEST(PhotonEnergyBox, ReadsTheExactDecimalProductAtEveryFrequency) {
  for (std::int32_t f = -3000; f <= 5000; ++f) {
    const model::BenchReadings r = readingsAt(50, f, 0);
    ASSERT_EQ(r.photonEnergyThousandths, std::int64_t{414} * f / 100) << f;
    ASSERT_EQ(r.photonEnergy, static_cast<double>(f * 0.00414L)) << f;
  }
  EXPECT_LT(readingsAt(50, 300, 0).photonEnergy, 1.242L);
}

TEST(Photocurrent, RisesLinearlyBetweenCutoffAndSaturation) {
  // W = 2 eV, 4.14 eV photons: cut-off -2.14 V, saturation 1 V, 3.141592 uA.
  const double photonEnergy = model::photonEnergyFor(1000);
  EXPECT_NEAR(model::photocurrentFor(-0.57, photonEnergy, 2.0, 100, true), 3.141592 * 0.5, 1e-12);
  EXPECT_EQ(model::photocurrentFor(2.0 - photonEnergy, photonEnergy, 2.0, 100, true), 0.0);
}

// The wavelength beside the frequency: c / nu in whole nanometres, the
// nearest one, at every frequency a field can hold; none without a positive
// frequency.
TEST(Wavelength, IsTheNearestWholeNanometre) {
  struct Case {
    std::int32_t frequency;
    std::optional<std::int64_t> nanometres;
  };
  for (const Case& c : {Case{300, 999}, Case{400, 749}, Case{500, 600}, Case{545, 550},
                        Case{774, 387}, Case{1500, 200}, Case{2000, 150}, Case{1, 299792},
                        Case{std::numeric_limits<std::int32_t>::max(), 0}, Case{0, std::nullopt},
                        Case{-300, std::nullopt}})
    EXPECT_EQ(model::wavelengthNanometres(c.frequency), c.nanometres) << c.frequency;
  for (std::int32_t f = 1; f <= 5000; ++f) {
    const long double exact = 299792.458L / f;
    const std::optional<std::int64_t> shown = model::wavelengthNanometres(f);
    ASSERT_TRUE(shown.has_value()) << f;
    ASSERT_LE(std::fabs(static_cast<long double>(*shown) - exact), 0.5L) << f;
  }
}

// A journal file may hold any number where a reading stood: its units
// saturate far beyond every reading instead of overflowing 64 bits.
TEST(Readings, UnitsOfNumbersNoBenchShowsSaturate) {
  constexpr std::int64_t kLimit = 1'000'000'000'000'000;
  for (const double huge : {1.0e19, 1.0e300, std::numeric_limits<double>::infinity()}) {
    EXPECT_EQ(model::photonEnergyThousandths(huge), kLimit * 1000) << huge;
    EXPECT_EQ(model::voltmeterHundredths(-huge), -kLimit * 100) << huge;
    EXPECT_EQ(model::microammeterThousandths(huge), kLimit * 1000) << huge;
  }
  EXPECT_EQ(model::photonEnergyThousandths(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(model::voltmeterHundredths(999'999'999.99), 99'999'999'999);
}

}  // namespace
