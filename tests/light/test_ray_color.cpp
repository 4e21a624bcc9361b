// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the ray colour at every band boundary.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "light/ray_color.h"

namespace {

// Checks light::rayColor against a table of frequencies and the colour expected for each. Each
// ColorCase gives RayColorTest one frequency, and the returned colour is compared as a whole with
// the expected one. The cases run upward from a negative frequency to one above 2000, with black
// expected at both ends of the range and grey just below the upper black.
struct ColorCase {
  std::string name;
  std::int32_t frequencyTHz;
  picture::Rgb expected;
};

void PrintTo(const ColorCase& c, std::ostream* os) {
  *os << c.name;
}

const picture::Rgb kBlack{0, 0, 0};
const picture::Rgb kRed{255, 0, 0};
const picture::Rgb kYellow{194, 194, 0};
const picture::Rgb kGreen{0, 255, 0};
const picture::Rgb kCyan{0, 204, 255};
const picture::Rgb kBlue{0, 0, 255};
const picture::Rgb kViolet{255, 0, 255};
const picture::Rgb kGrey{128, 128, 128};

class RayColorTest : public ::testing::TestWithParam<ColorCase> {};

TEST_P(RayColorTest, GivesTheBandColour) {
  const picture::Rgb got = light::rayColor(GetParam().frequencyTHz);
  const picture::Rgb want = GetParam().expected;
  // The channels are widened to int so that a failure shows numbers; a byte-sized channel streamed
  // as it is would print as a character.
  EXPECT_EQ(got, want) << "got (" << int{got.r} << ", " << int{got.g} << ", " << int{got.b} << ")";
}

// Neighbouring bands are pinned on both sides of their border, such as 400 red and 401 yellow, so
// a bound that shifts by one fails a case.
INSTANTIATE_TEST_SUITE_P(
    BandBounds, RayColorTest,
    ::testing::Values(
        ColorCase{"Negative", -300, kBlack}, ColorCase{"Zero", 0, kBlack},
        ColorCase{"Below300", 299, kBlack}, ColorCase{"RedFrom300", 300, kRed},
        ColorCase{"RedTo400", 400, kRed}, ColorCase{"YellowFrom401", 401, kYellow},
        ColorCase{"YellowTo500", 500, kYellow}, ColorCase{"GreenFrom501", 501, kGreen},
        ColorCase{"GreenTo580", 580, kGreen}, ColorCase{"CyanFrom581", 581, kCyan},
        ColorCase{"CyanTo625", 625, kCyan}, ColorCase{"BlueFrom626", 626, kBlue},
        ColorCase{"BlueTo667", 667, kBlue}, ColorCase{"VioletFrom668", 668, kViolet},
        ColorCase{"VioletTo773", 773, kViolet}, ColorCase{"GreyFrom774", 774, kGrey},
        ColorCase{"GreyTo1500", 1500, kGrey}, ColorCase{"BlackFrom1501", 1501, kBlack},
        ColorCase{"BlackAt2000", 2000, kBlack}, ColorCase{"BlackAbove2000", 2001, kBlack}),
    [](const ::testing::TestParamInfo<ColorCase>& info) { return info.param.name; });

}  // namespace
