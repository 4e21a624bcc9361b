// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the work-function number syntax: what is a number, and the double
// that it rounds to, long and extreme texts included.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "model/number_syntax.h"

namespace {

// Runs a table of texts through model::parseWorkFunction and compares each outcome with the
// expected double or with nothing. parseCases builds the rows, ValuesIn makes a separate test of
// each, and one shared body checks first whether there is a value and then its exact equality.
// Since 0.0 == -0.0 holds for doubles, that body cannot see the sign of a zero, so a second
// fixture with its own rows checks the sign bit.
struct ParseCase {
  std::string name;
  std::string text;
  std::optional<double> value;  // nothing: not a number
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// ParseCase. Without it a failure would print the raw bytes of the row.
void PrintTo(const ParseCase& c, std::ostream* os) {
  *os << c.name;
}

// The parentheses matter: braces would select the initializer-list constructor and treat both
// arguments as characters.
std::string repeated(char c, std::size_t count) {
  return std::string(count, c);
}

// 1 + 2^-53, halfway between 1 and the next double, written out exactly.
const std::string kHalfwayAfterOne = "1.00000000000000011102230246251565404236316680908203125";
// The exact decimal value of the largest double.
const std::string kDblMaxExact =
    "1797693134862315708145274237317043567980705675258449965989174768031572607800285387605895586327"
    "6"
    "6878171540458953514382464234321326889464182768467546703537516986049910576551282076245490090389"
    "3"
    "2894407586850845513394230458323690322294816580855933212334827479782620414472316873817718091929"
    "9"
    "881250404026184124858368";

// A row with this value expects an empty result, whether the text is malformed ("1e") or well
// formed but too large ("1e400").
const std::optional<double> kNotANumber = std::nullopt;

// Row names become test names, so each must be unique and hold only ASCII letters, digits and
// underscores.
std::vector<ParseCase> parseCases() {
  // The long rows cancel out on paper: 399 zeros and a 1 after the point make 10^-400, and e400
  // brings that back to 1. In "1", 900 zeros, "7e-900" the value is 10 + 7e-900, which rounds to
  // 10. A lone 1 after ten thousand zeros still breaks the tie at the halfway text and moves the
  // result to the next double. Overflow gives nothing, while underflow gives zero: 2e-324 is below
  // half of the smallest subnormal, 2.5e-324 above it.
  return {
      {"plain", "4.25", 4.25},
      {"leading_spaces", "   4.25", 4.25},
      {"plus_sign", "+4.25", 4.25},
      {"negative_exponent", "425e-2", 4.25},
      {"capital_exponent", "0.425E1", 4.25},
      {"exponent_with_plus", "0.0425e+2", 4.25},
      {"spaces_then_sign", "  -4.25", -4.25},
      {"lone_point", ".", 0.0},
      {"minus_one", "-1", -1.0},
      {"point_without_fraction", "4.", 4.0},
      {"point_without_integer", ".25", 0.25},
      {"exponent_without_mantissa", "e5", 0.0},
      {"point_and_exponent_only", ".e-3", 0.0},
      {"zero_with_huge_exponent", "0e99999", 0.0},
      {"leading_zeros", "0004.2500", 4.25},
      {"decimal_comma", "4,25", 4.25},
      {"decimal_comma_after_spaces_and_sign", "  -2,5", -2.5},
      {"decimal_comma_with_exponent", "425,0e-2", 4.25},
      {"comma_without_fraction", "4,", 4.0},
      {"comma_without_integer", ",25", 0.25},
      {"lone_comma", ",", 0.0},
      {"comma_then_point", "1,2.3", kNotANumber},
      {"point_then_comma", "1.2,3", kNotANumber},
      {"two_commas", "1,2,3", kNotANumber},
      {"comma_in_exponent", "1e2,5", kNotANumber},
      {"thousands_grouping", "1,000,5", kNotANumber},
      {"trailing_space", "4.25 ", kNotANumber},
      {"letters", "abc", kNotANumber},
      {"letter_after_digits", "4.25x", kNotANumber},
      {"lone_minus", "-", kNotANumber},
      {"empty", "", kNotANumber},
      {"spaces_only", "   ", kNotANumber},
      {"space_and_plus", " +", kNotANumber},
      {"tab_before", "\t4", kNotANumber},
      {"exponent_without_digits", "1e", kNotANumber},
      {"exponent_sign_without_digits", "1e+", kNotANumber},
      {"two_points", "1.2.3", kNotANumber},
      {"two_signs", "+-4", kNotANumber},
      {"space_after_sign", "- 4", kNotANumber},
      {"lone_exponent_letter", "e", kNotANumber},
      {"exponent_with_point", "1e2.5", kNotANumber},
      {"overflow", "1e400", kNotANumber},
      {"negative_overflow", "-1e400", kNotANumber},
      {"non_latin_digit", "\xd9\xa4", kNotANumber},
      {"huge_exponent", "1e99999999999999999999", kNotANumber},
      {"huge_negative_exponent", "1e-99999999999999999999", 0.0},
      {"long_exponent_with_leading_zeros", "1e" + repeated('0', 10000) + "5", 1e5},
      {"tiny_mantissa_huge_exponent", "0." + repeated('0', 399) + "1e400", 1.0},
      {"long_fraction_of_zeros", "0." + repeated('0', 9999) + "1e10000", 1.0},
      {"long_integer_and_negative_exponent", "1" + repeated('0', 10000) + "e-10000", 1.0},
      {"ten_thousand_digit_integer", "9" + repeated('9', 9999), kNotANumber},
      {"ten_thousand_digit_fraction", "0." + repeated('3', 10000), 1.0 / 3.0},
      {"halfway_goes_to_even", kHalfwayAfterOne, 1.0},
      {"halfway_with_far_tail_rounds_up", kHalfwayAfterOne + repeated('0', 10000) + "1",
       std::nextafter(1.0, 2.0)},
      {"just_below_halfway_with_nines",
       "1.00000000000000011102230246251565404236316680908203124" + repeated('9', 10000), 1.0},
      {"one_with_a_tail_beyond_the_kept_digits", "1." + repeated('0', 1000) + "1739", 1.0},
      {"integer_with_a_tail_beyond_the_kept_digits", "1" + repeated('0', 900) + "7e-900", 10.0},
      {"smallest_subnormal", "4.9406564584124654e-324", std::nextafter(0.0, 1.0)},
      {"subnormal", "1e-310", 1e-310},
      {"underflow_to_zero", "2e-324", 0.0},
      {"above_half_of_smallest_subnormal", "2.5e-324", std::nextafter(0.0, 1.0)},
      {"dbl_max_decimal", "1.7976931348623157e308", DBL_MAX},
      {"dbl_max_exact", kDblMaxExact, DBL_MAX},
      {"dbl_max_rounding_down", "1.7976931348623158e308", DBL_MAX},
      {"just_beyond_dbl_max", "1.7976931348623159e308", kNotANumber},
      {"beyond_dbl_max", "1.8e308", kNotANumber},
  };
}

class ParseWorkFunction : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseWorkFunction, ReadsTheTextOrRefusesIt) {
  const ParseCase& c = GetParam();
  const std::optional<double> parsed = model::parseWorkFunction(c.text);
  // An assertion rather than an expectation, so that the body stops here on a mismatch and never
  // dereferences an empty result below.
  ASSERT_EQ(parsed.has_value(), c.value.has_value());
  if (c.value) {
    // Exact equality, with no tolerance: a result one unit off in the last place fails, which the
    // halfway and DBL_MAX rows depend on.
    EXPECT_EQ(*parsed, *c.value);
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, ParseWorkFunction, testing::ValuesIn(parseCases()),
                         [](const auto& info) { return info.param.name; });

struct SignedZeroCase {
  std::string name;
  std::string text;
  // The expected sign bit; the value itself must be zero in each row.
  bool negative;
};

void PrintTo(const SignedZeroCase& c, std::ostream* os) {
  *os << c.name;
}

class SignedZero : public testing::TestWithParam<SignedZeroCase> {};

TEST_P(SignedZero, KeepsTheSign) {
  const std::optional<double> parsed = model::parseWorkFunction(GetParam().text);
  ASSERT_TRUE(parsed.has_value());
  EXPECT_EQ(*parsed, 0.0);
  // Only signbit tells -0.0 from 0.0; the equality above accepts both.
  EXPECT_EQ(std::signbit(*parsed), GetParam().negative);
}

// The sign must survive a mantissa without digits ("-.") and an underflow ("-1e-400"), not just a
// written zero.
INSTANTIATE_TEST_SUITE_P(Zeros, SignedZero,
                         testing::Values(SignedZeroCase{"minus_point", "-.", true},
                                         SignedZeroCase{"minus_zero", "-0", true},
                                         SignedZeroCase{"minus_underflow", "-1e-400", true},
                                         SignedZeroCase{"plus_point", "+.", false}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
