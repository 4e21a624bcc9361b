// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the instruments' texts: the photon-energy box, the voltmeter and
// the microammeter that the readings of a setting show, against the texts the
// bench must show.
#include <gtest/gtest.h>

#include <cstdint>
#include <iomanip>
#include <limits>
#include <ostream>
#include <sstream>
#include <string>

#include "lexicons.h"
#include "model/bench_readings.h"
#include "model/photoelectric.h"
#include "texts/meter_texts.h"

using test_support::kRussian;

namespace {

// The readings at a setting: intensity (mW/m^2), frequency (THz), slider
// position and the light switch, with a work function (eV).
model::BenchReadings readingsAt(std::int32_t intensity, std::int32_t frequency,
                                std::int32_t position, bool lightOn = false,
                                double workFunction = 2.0) {
  return model::readingsFor({intensity, frequency, position, lightOn}, workFunction);
}

template <typename Case>
std::string caseName(const testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

struct PhotonCase {
  const char* name;
  std::int32_t frequencyTHz;
  const char* text;
};

void PrintTo(const PhotonCase& c, std::ostream* os) {
  *os << c.name;
}

// The box shows the thousandths of the decimal product 0.00414 * f, though
// the double of 300 THz lies just below 1.242 eV.
const PhotonCase kPhotonCases[] = {
    {"f300", 300, "1,242"},
    {"f500", 500, "2,070"},
    {"f600", 600, "2,484"},
    {"f700", 700, "2,898"},
    {"f1000", 1000, "4,140"},
    {"f1500", 1500, "6,210"},
    {"f2000", 2000, "8,280"},
    {"f10_leading_zero", 10, "0,041"},
    {"f0", 0, "0,000"},
    // Typed negative frequencies, before the field holds them to its range:
    // the sign stays above -1 eV too.
    {"f_minus_5_keeps_sign", -5, "-0,020"},
    {"f_minus_241_keeps_sign", -241, "-0,997"},
    {"f_minus_242", -242, "-1,001"},
    {"f_int32_min", std::numeric_limits<std::int32_t>::min(), "-8890582,302"},
};

class PhotonEnergyBox : public testing::TestWithParam<PhotonCase> {};

TEST_P(PhotonEnergyBox, ShowsTruncatedThousandths) {
  EXPECT_EQ(texts::photonEnergyText(
                kRussian, readingsAt(50, GetParam().frequencyTHz, 0).photonEnergyThousandths),
            GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Frequencies, PhotonEnergyBox, testing::ValuesIn(kPhotonCases),
                         caseName<PhotonCase>);

// Every frequency of the field shows the exact decimal product 414 * f /
// 100000 eV with its thousandths cut off.
TEST(PhotonEnergyBox, ShowsTheExactDecimalProductAtEveryFrequency) {
  for (std::int32_t f = 300; f <= 2000; ++f) {
    const std::int64_t exact = std::int64_t{414} * f / 100;
    std::string expected = std::to_string(exact / 1000) + ",";
    const std::string fraction = std::to_string(exact % 1000);
    expected += std::string(3 - fraction.size(), '0') + fraction;
    ASSERT_EQ(texts::photonEnergyText(kRussian, readingsAt(50, f, 0).photonEnergyThousandths),
              expected)
        << f;
  }
}

struct VoltmeterCase {
  const char* name;
  std::int32_t position;
  const char* text;
};

void PrintTo(const VoltmeterCase& c, std::ostream* os) {
  *os << c.name;
}

// 533, 585, 611 and 507 give exact halves of a hundredth, which go to the even
// neighbour.
const VoltmeterCase kVoltmeterCases[] = {
    {"p0", 0, "-5,00 вольт"},
    {"p468", 468, "-0,50 вольт"},
    {"p507_half_to_even", 507, "-0,12 вольт"},
    {"p519", 519, "-0,01 вольт"},
    {"p520_no_sign", 520, "0,00 вольт"},
    {"p533_half_to_even", 533, "0,12 вольт"},
    {"p585_half_to_even", 585, "0,62 вольт"},
    {"p611_half_to_even", 611, "0,88 вольт"},
    {"p1039", 1039, "4,99 вольт"},
    {"p1040", 1040, "5,00 вольт"},
    {"p1144_beyond_range", 1144, "6,00 вольт"},
};

class Voltmeter : public testing::TestWithParam<VoltmeterCase> {};

TEST_P(Voltmeter, ShowsRoundedHundredthsAndTheSign) {
  EXPECT_EQ(
      texts::voltmeterText(kRussian, readingsAt(50, 300, GetParam().position).voltageHundredths),
      GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Positions, Voltmeter, testing::ValuesIn(kVoltmeterCases),
                         caseName<VoltmeterCase>);

TEST(Voltmeter, HundredthsNeverReadAHundredInTheSliderRange) {
  for (std::int32_t position = 0; position <= 1040; ++position) {
    const std::string text =
        texts::voltmeterText(kRussian, model::voltmeterHundredths(model::voltageFor(position)));
    const std::size_t comma = text.find(',');
    ASSERT_NE(comma, std::string::npos) << position;
    EXPECT_EQ(text.substr(comma + 3), " вольт") << position << ": " << text;
  }
}

// One bench setting for the photocurrent, and the text before "  мкА".
struct CurrentCase {
  const char* name;
  double workFunction;
  std::int32_t frequencyTHz;
  std::int32_t intensity;
  bool lightOn;
  std::int32_t position;
  const char* reading;
};

void PrintTo(const CurrentCase& c, std::ostream* os) {
  *os << c.name;
}

// Saturation is truncated; with W = 2 eV and 1000 THz the cut-off voltage is
// -2.14 V (between positions 297 and 298) and saturation starts at 1 V
// (position 624).
const CurrentCase kCurrentCases[] = {
    {"saturation_i50", 2.0, 1000, 50, true, 1040, "1,570"},
    {"saturation_i100", 2.0, 1000, 100, true, 1040, "3,141"},
    {"saturation_i500", 2.0, 1000, 500, true, 1040, "15,707"},
    {"w2_p297_below_cutoff", 2.0, 1000, 100, true, 297, "0,000"},
    {"w2_p298_just_above_cutoff", 2.0, 1000, 100, true, 298, "0,005"},
    {"w2_p520_zero_volts", 2.0, 1000, 100, true, 520, "2,141"},
    {"w2_p623_just_below_saturation", 2.0, 1000, 100, true, 623, "3,131"},
    {"w2_p624_half_the_work_function", 2.0, 1000, 100, true, 624, "3,141"},
    {"w2_p1040_above_saturation", 2.0, 1000, 100, true, 1040, "3,141"},
    {"light_off_saturated", 2.0, 1000, 500, false, 1040, "0,000"},
    {"light_off_linear", 2.0, 1000, 100, false, 520, "0,000"},
    {"photon_below_work_function_p1040", 5.29, 1000, 500, true, 1040, "0,000"},
    {"photon_below_work_function_p520", 4.2, 1000, 100, true, 520, "0,000"},
    {"photon_equal_to_work_function", 4.14, 1000, 100, true, 1040, "3,141"},
    // Typed intensities outside the field's range, before it loses focus: at
    // or below zero no electron leaves the cathode, so no current flows (and
    // no sign is lost at -1); a large one keeps the law's value.
    {"intensity_0", 2.0, 1000, 0, true, 1040, "0,000"},
    {"intensity_minus_1", 2.0, 1000, -1, true, 1040, "0,000"},
    {"intensity_minus_50", 2.0, 1000, -50, true, 1040, "0,000"},
    {"intensity_minus_50_linear", 2.0, 1000, -50, true, 520, "0,000"},
    {"intensity_int32_min", 2.0, 1000, std::numeric_limits<std::int32_t>::min(), true, 1040,
     "0,000"},
    {"intensity_5000", 2.0, 1000, 5000, true, 1040, "157,079"},
    {"intensity_int32_max", 2.0, 1000, std::numeric_limits<std::int32_t>::max(), true, 1040,
     "67465174,455"},
};

class Microammeter : public testing::TestWithParam<CurrentCase> {};

TEST_P(Microammeter, ShowsTheCurrentOfTheLaw) {
  const CurrentCase& c = GetParam();
  EXPECT_EQ(texts::microammeterText(kRussian, readingsAt(c.intensity, c.frequencyTHz, c.position,
                                                         c.lightOn, c.workFunction)
                                                  .photocurrentThousandths),
            std::string(c.reading) + "  мкА");
}

INSTANTIATE_TEST_SUITE_P(Settings, Microammeter, testing::ValuesIn(kCurrentCases),
                         caseName<CurrentCase>);

struct MicroammeterTextCase {
  const char* name;
  double current;
  const char* text;
};

void PrintTo(const MicroammeterTextCase& c, std::ostream* os) {
  *os << c.name;
}

const MicroammeterTextCase kMicroammeterTextCases[] = {
    {"two_leading_zeros", 0.005, "0,005  мкА"},
    {"one_leading_zero", 1.0625, "1,062  мкА"},
    {"no_leading_zero", 12.5, "12,500  мкА"},
    {"zero", 0.0, "0,000  мкА"},
};

class MicroammeterText : public testing::TestWithParam<MicroammeterTextCase> {};

TEST_P(MicroammeterText, PadsTheThousandths) {
  EXPECT_EQ(texts::microammeterText(kRussian, model::microammeterThousandths(GetParam().current)),
            GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, MicroammeterText, testing::ValuesIn(kMicroammeterTextCases),
                         caseName<MicroammeterTextCase>);

}  // namespace

namespace {

// A reading in units of 10^-decimals as the instruments write it.
std::string shown(std::int64_t units, int decimals) {
  const std::int64_t scale = decimals == 2 ? 100 : 1000;
  const std::int64_t magnitude = units < 0 ? -units : units;
  std::ostringstream text;
  text << (units < 0 ? "-" : "") << magnitude / scale << ',' << std::setw(decimals)
       << std::setfill('0') << magnitude % scale;
  return text.str();
}

// The texts say what an independent writing of the integer readings says, over the fields' ranges
// and well past them, and over currents from zero to the largest intensity's.
TEST(Readings, IntegersMatchTheTextsTheyStandFor) {
  for (std::int32_t f = -1000; f <= 3000; ++f) {
    const double e = model::photonEnergyFor(f);
    ASSERT_EQ(shown(model::photonEnergyThousandths(e), 3),
              texts::photonEnergyText(kRussian, model::photonEnergyThousandths(e)))
        << f;
  }
  for (std::int32_t p = -2000; p <= 3000; ++p) {
    const double v = model::voltageFor(p);
    ASSERT_EQ(shown(model::voltmeterHundredths(v), 2) + " вольт",
              texts::voltmeterText(kRussian, model::voltmeterHundredths(v)))
        << p;
  }
  for (std::int32_t i = 0; i <= 500; i += 7) {
    for (std::int32_t p = 0; p <= 1040; p += 13) {
      const double c =
          model::photocurrentFor(model::voltageFor(p), model::photonEnergyFor(1500), 2.0, i, true);
      ASSERT_EQ(shown(model::microammeterThousandths(c), 3) + "  мкА",
                texts::microammeterText(kRussian, model::microammeterThousandths(c)))
          << i << " " << p;
    }
  }
}

}  // namespace
