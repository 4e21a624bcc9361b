// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the work-function draw: the bands of the uniform number, the pick
// from a seeded generator, and the generator's two draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "model/random_source.h"
#include "model/work_function.h"

namespace {

// Checks the work-function draw from the bottom up. The table calls workFunctionForDraw directly
// with numbers at and beside the band bounds, so the mapping is tested without randomness. The
// pick tests then tie pickWorkFunction to that mapping through seeded generators, and the last
// tests check RandomSource itself: replay after reseeding, the range and grid of uniform, and the
// range of below.
struct DrawCase {
  const char* name;
  double r;
  double workFunction;
};

void PrintTo(const DrawCase& c, std::ostream* os) {
  *os << c.name;
}

// The neighbouring double toward zero, for positive x; below(1.0) is 1 - 2^-53.
// RandomSource::below is unrelated and draws an integer.
double below(double x) {
  return std::nextafter(x, 0.0);
}
// The neighbouring double toward one, so x must be less than 1 to get a larger number.
double above(double x) {
  return std::nextafter(x, 1.0);
}

// The doubles nearest to 0.059, 0.118, 0.59, 0.944 lie just below the
// extended-precision bounds, so they still belong to the lower band; those of
// 0.531, 0.649, 0.885 lie above theirs.
const DrawCase kDrawCases[] = {
    {"zero", 0.0, 1.89},
    {"half", 0.5, 4.27},
    {"just_below_one", below(1.0), 5.29},
    {"one", 1.0, 5.29},
    {"double_of_0_059", 0.059, 1.89},
    {"next_above_0_059", above(0.059), 2.15},
    {"double_of_0_118", 0.118, 2.15},
    {"next_above_0_118", above(0.118), 2.27},
    {"double_of_0_295", 0.295, 2.39},
    {"next_above_0_295", above(0.295), 3.74},
    {"next_below_0_531", below(0.531), 4.27},
    {"double_of_0_531", 0.531, 4.28},
    {"double_of_0_59", 0.59, 4.28},
    {"next_above_0_59", above(0.59), 4.36},
    {"next_below_0_649", below(0.649), 4.36},
    {"double_of_0_649", 0.649, 4.47},
    {"next_below_0_885", below(0.885), 4.62},
    {"double_of_0_885", 0.885, 4.84},
    {"double_of_0_944", 0.944, 4.84},
    {"next_above_0_944", above(0.944), 5.29},
    {"middle_of_band_4", 0.2, 2.29},
    {"middle_of_band_7", 0.4, 3.92},
    {"middle_of_band_8", 0.45, 4.25},
    {"middle_of_band_13", 0.75, 4.5},
    {"middle_of_band_14", 0.8, 4.58},
    {"middle_of_band_12", 0.7, 4.47},
};

class WorkFunctionForDraw : public testing::TestWithParam<DrawCase> {};

TEST_P(WorkFunctionForDraw, GivesTheValueOfTheBand) {
  EXPECT_EQ(model::workFunctionForDraw(GetParam().r), GetParam().workFunction)
      << "r = " << GetParam().r;
}

INSTANTIATE_TEST_SUITE_P(Bands, WorkFunctionForDraw, testing::ValuesIn(kDrawCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Compared with ==, so each literal must be the very double that the draw returns.
constexpr std::array<double, 17> kSeventeen = {1.89, 2.15, 2.27, 2.29, 2.39, 3.74, 3.92, 4.25, 4.27,
                                               4.28, 4.36, 4.47, 4.5,  4.58, 4.62, 4.84, 5.29};

// The bounds tested above are multiples of 0.059, so 2000 draws give about 118 for each value, and
// the fixed seed makes the outcome repeatable.
TEST(PickWorkFunction, GivesOneOfTheSeventeenValuesAndReachesEach) {
  model::RandomSource random(20240601);
  std::vector<double> seen;
  for (int draw = 0; draw < 2000; ++draw) {
    const double w = model::pickWorkFunction(random);
    ASSERT_NE(std::find(kSeventeen.begin(), kSeventeen.end(), w), kSeventeen.end()) << w;
    // Keeps each value once. As the assertion above admits only listed values, equal sizes at the
    // end mean that all were reached.
    if (std::find(seen.begin(), seen.end(), w) == seen.end())
      seen.push_back(w);
  }
  EXPECT_EQ(seen.size(), kSeventeen.size());
}

// Two generators with one seed run in step; a pick that took more or fewer than one uniform number
// would put them out of step and fail on later draws.
TEST(PickWorkFunction, IsOneDrawOfTheUniformNumber) {
  model::RandomSource picker(77);
  model::RandomSource reference(77);
  for (int draw = 0; draw < 50; ++draw) {
    EXPECT_EQ(model::pickWorkFunction(picker), model::workFunctionForDraw(reference.uniform()));
  }
}

TEST(RandomSource, ReseedingReplaysTheSequence) {
  model::RandomSource random(5);
  const double first = random.uniform();
  const std::int32_t second = random.below(70);
  random.seed(5);
  EXPECT_EQ(random.uniform(), first);
  EXPECT_EQ(random.below(70), second);
}

TEST(RandomSource, UniformLiesInTheHalfOpenUnitIntervalOnA53BitGrid) {
  model::RandomSource random(11);
  for (int draw = 0; draw < 10000; ++draw) {
    const double u = random.uniform();
    ASSERT_GE(u, 0.0);
    ASSERT_LT(u, 1.0);
    // Scaling by a power of two is exact here, so a whole result proves that u is a multiple of
    // 2^-53.
    const double scaled = u * 0x1p53;
    ASSERT_EQ(scaled, std::trunc(scaled)) << u;
  }
}

TEST(RandomSource, BelowCoversExactlyZeroToNMinusOne) {
  model::RandomSource random(3);
  std::array<int, 70> counts{};
  // Two hundred draws for each of the 70 numbers on average, so an empty count points to an
  // unreachable number.
  for (int draw = 0; draw < 70 * 200; ++draw) {
    const std::int32_t k = random.below(70);
    // Both bounds are asserted before k serves as an index into counts.
    ASSERT_GE(k, 0);
    ASSERT_LT(k, 70);
    ++counts[static_cast<std::size_t>(k)];
  }
  EXPECT_GT(*std::min_element(counts.begin(), counts.end()), 0);
  // A range of one number and an empty range both give 0.
  EXPECT_EQ(random.below(1), 0);
  EXPECT_EQ(random.below(0), 0);
}

}  // namespace
