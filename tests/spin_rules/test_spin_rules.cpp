// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the spin edit's rules: which texts are values, the steps, the
// hold on leaving and the typing filter, in tables of cases.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>

#include "spin_rules/spin_rules.h"

namespace {

using spin_rules::SpinRange;

// Each case is named by its place in its table.
template <typename Case>
std::string place(const testing::TestParamInfo<Case>& info) {
  // GoogleTest needs a unique, non-empty name of letters, digits or underscores for each case,
  // which the index gives whatever the text holds. A case inserted mid-table renumbers those after
  // it.
  return std::to_string(info.index);
}

// A text for a test's name: ASCII letters as they are, others as \uXXXX.
std::string shown(std::u16string_view text) {
  // Quotes around the text keep an empty one visible in a failure message, as "".
  std::string out = "\"";
  for (const char16_t c : text) {
    if (c >= 0x21 && c < 0x7F) {
      out += static_cast<char>(c);
    } else {
      // Room for the backslash, the u, four hex digits and the terminating null, 7 chars; a
      // char16_t never needs more than four digits.
      char code[8];
      std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned>(c));
      out += code;
    }
  }
  return out + "\"";
}

// The expected numbers in the step and leaving tables follow from these ends, so a change here
// means reworking both.
constexpr SpinRange kIntensity{50, 500};

struct ReadCase {
  std::u16string text;
  std::optional<std::int32_t> integer;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ReadCase; without it a failure would show the case as raw bytes.
void PrintTo(const ReadCase& c, std::ostream* os) {
  *os << shown(c.text);
}

class ReadInteger : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadInteger, ReadsOnlyASignedDecimal32BitInteger) {
  const ReadCase& c = GetParam();
  // Comparing optionals tells "no integer" from zero: u"0" must give 0, while u"+" must give
  // nullopt.
  EXPECT_EQ(spin_rules::readInteger(c.text), c.integer);
  // A text that is no integer stands for the minimum.
  EXPECT_EQ(spin_rules::valueOf(c.text, kIntensity), c.integer.value_or(kIntensity.minimum));
}

// The two ends of 32 bits are each paired with the first number beyond. Texts such as 0 and 600
// also show that valueOf doesn't hold to the range: 600 stays 600 though the maximum is 500.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadInteger,
    testing::Values(ReadCase{u"", std::nullopt}, ReadCase{u"+", std::nullopt},
                    ReadCase{u"-", std::nullopt}, ReadCase{u"0", 0}, ReadCase{u"007", 7},
                    ReadCase{u"+12", 12}, ReadCase{u"-12", -12}, ReadCase{u"600", 600},
                    ReadCase{u"2147483647", 2147483647},
                    ReadCase{u"-2147483648", std::int32_t{-2147483647 - 1}},
                    ReadCase{u"2147483648", std::nullopt}, ReadCase{u"-2147483649", std::nullopt},
                    ReadCase{u"99999999999999999999", std::nullopt}, ReadCase{u"1,5", std::nullopt},
                    ReadCase{u"1.5", std::nullopt}, ReadCase{u" 1", std::nullopt},
                    ReadCase{u"1 ", std::nullopt}, ReadCase{u"--1", std::nullopt},
                    ReadCase{u"12a", std::nullopt},
                    // An Arabic-Indic digit three is no decimal digit here.
                    ReadCase{u"\u0663", std::nullopt}),
    place<ReadCase>);

struct StepCase {
  std::u16string text;
  std::int64_t delta;
  std::int32_t value;
};

void PrintTo(const StepCase& c, std::ostream* os) {
  *os << shown(c.text) << " by " << c.delta;
}

class Stepped : public testing::TestWithParam<StepCase> {};

// The step is taken first and the sum then held: 499 by 10 makes 509, which becomes 500.
TEST_P(Stepped, StepsFromTheTextsValueHeldToTheRange) {
  const StepCase& c = GetParam();
  EXPECT_EQ(spin_rules::stepped(c.text, c.delta, kIntensity), c.value);
}

// The empty text counts as 50, so a step of -1 makes 49 and is held back to 50. At the upper end
// 2147483647 by 10 is 2147483657, which needs more than 32 bits before it is held.
INSTANTIATE_TEST_SUITE_P(Steps, Stepped,
                         testing::Values(StepCase{u"100", 1, 101}, StepCase{u"100", -10, 90},
                                         StepCase{u"499", 10, 500}, StepCase{u"55", -10, 50},
                                         // From a value outside the range, held at once.
                                         StepCase{u"600", -1, 500}, StepCase{u"10", 1, 50},
                                         // No integer: the minimum is stepped.
                                         StepCase{u"abc", 1, 51}, StepCase{u"", -1, 50},
                                         // No overflow at the ends of 32 bits.
                                         StepCase{u"2147483647", 10, 500},
                                         StepCase{u"-2147483648", -10, 50}),
                         place<StepCase>);

// An empty `written` means that valueOnLeaving must return no value.
struct LeaveCase {
  std::u16string text;
  std::optional<std::int32_t> written;
};

void PrintTo(const LeaveCase& c, std::ostream* os) {
  *os << shown(c.text);
}

class Leaving : public testing::TestWithParam<LeaveCase> {};

// Unlike valueOf, a text that is no integer gives nothing here, not the minimum. Both ends belong
// to the range, so 50 and 500 give nothing either.
TEST_P(Leaving, HoldsOnlyATypedIntegerOutsideTheRange) {
  const LeaveCase& c = GetParam();
  EXPECT_EQ(spin_rules::valueOnLeaving(c.text, kIntensity), c.written);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Leaving,
    testing::Values(LeaveCase{u"600", 500}, LeaveCase{u"10", 50}, LeaveCase{u"-5", 50},
                    LeaveCase{u"100", std::nullopt}, LeaveCase{u"50", std::nullopt},
                    LeaveCase{u"500", std::nullopt}, LeaveCase{u"abc", std::nullopt},
                    LeaveCase{u"", std::nullopt}, LeaveCase{u"1,5", std::nullopt}),
    place<LeaveCase>);

struct TypedCase {
  std::u16string typed;
  std::u16string separator;
  bool accepted;
};

void PrintTo(const TypedCase& c, std::ostream* os) {
  *os << shown(c.typed) << " with " << shown(c.separator);
}

class Typing : public testing::TestWithParam<TypedCase> {};

TEST_P(Typing, TakesDigitsSignsTheSeparatorAndControls) {
  const TypedCase& c = GetParam();
  EXPECT_EQ(spin_rules::acceptsTyped(c.typed, c.separator), c.accepted);
}

// The filter judges characters, not whether they form a number: "+-" passes. One refused character
// refuses the whole text, as in "1a", and a point or comma passes just when it is the given
// separator.
INSTANTIATE_TEST_SUITE_P(Characters, Typing,
                         testing::Values(TypedCase{u"7", u",", true}, TypedCase{u"+-", u",", true},
                                         TypedCase{u",", u",", true}, TypedCase{u".", u",", false},
                                         TypedCase{u".", u".", true}, TypedCase{u",", u".", false},
                                         TypedCase{u"\u0008", u",", true},
                                         TypedCase{u"\u007f", u",", true},
                                         TypedCase{u"\r", u",", true}, TypedCase{u"", u",", true},
                                         TypedCase{u"a", u",", false}, TypedCase{u" ", u",", false},
                                         TypedCase{u"1a", u",", false},
                                         TypedCase{u"\u00a0", u",", false}),
                         place<TypedCase>);

}  // namespace
