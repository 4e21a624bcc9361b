// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the guide's step texts and of what its box shows after the Start
// and Next buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <ostream>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "guide/guide_steps.h"
#include "lexicons.h"
#include "model/bench_ranges.h"
#include "texts/guide_texts.h"

using test_support::kRussian;

namespace {

using guide::GuideScreen;

constexpr std::string_view kStep1 = "Задайте частоту в пределах от 300 до 2000 ТГц";
constexpr std::string_view kStep27 =
    "При возможности повторите все измерения для другого значения работы выхода, задавая ее "
    "новое значение.";

const GuideScreen kIdle{0, false};

// A run of presses of one button: 'S' is the start button, 'N' the next one.
struct Presses {
  char button;
  int times;
};

// The state after the given presses, from the window's opening state.
GuideScreen press(const std::vector<Presses>& runs) {
  GuideScreen screen = kIdle;
  for (const Presses& run : runs) {
    for (int i = 0; i < run.times; ++i) {
      screen = run.button == 'S' ? guide::guideStart() : guide::guideNext(screen);
    }
  }
  return screen;
}

struct PressCase {
  std::string name;
  std::vector<Presses> presses;
  std::int32_t stepNo;
  bool nextEnabled;
  std::string_view text;
};

void PrintTo(const PressCase& c, std::ostream* os) {
  *os << c.name;
}

class GuidePressTest : public ::testing::TestWithParam<PressCase> {};

TEST_P(GuidePressTest, EndsInTheState) {
  const PressCase& c = GetParam();
  const GuideScreen screen = press(c.presses);
  EXPECT_EQ(screen.stepNo, c.stepNo);
  EXPECT_EQ(screen.nextEnabled, c.nextEnabled);
  EXPECT_EQ(texts::guideStepText(kRussian, screen.stepNo), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, GuidePressTest,
    ::testing::Values(
        PressCase{"StartShowsStep1", {{'S', 1}}, 1, true, kStep1},
        PressCase{"SecondStep", {{'S', 1}, {'N', 1}}, 2, true, texts::guideStepTexts()[1]},
        PressCase{"Step17IsTheSecondTaskHeading", {{'S', 1}, {'N', 16}}, 17, true, "ЗАДАНИЕ 1-2"},
        PressCase{"TwentySixNextsBringStep27", {{'S', 1}, {'N', 26}}, 27, true, kStep27},
        PressCase{"TwentySeventhNextStops", {{'S', 1}, {'N', 27}}, 0, false, {}},
        PressCase{"StartAtStep5Restarts", {{'S', 1}, {'N', 4}, {'S', 1}}, 1, true, kStep1},
        PressCase{"StartAtStep27Restarts", {{'S', 1}, {'N', 26}, {'S', 1}}, 1, true, kStep1},
        PressCase{"StartAfterTheEndRestarts", {{'S', 1}, {'N', 27}, {'S', 1}}, 1, true, kStep1},
        PressCase{"StartTwiceRestarts", {{'S', 2}}, 1, true, kStep1},
        PressCase{
            "SecondRunEndsLikeTheFirst", {{'S', 1}, {'N', 27}, {'S', 1}, {'N', 27}}, 0, false, {}}),
    [](const ::testing::TestParamInfo<PressCase>& info) { return info.param.name; });

TEST(GuideBox, ShowsEveryStepInTurn) {
  GuideScreen screen = guide::guideStart();
  for (std::int32_t step = 1; step <= 27; ++step) {
    EXPECT_EQ(screen.stepNo, step);
    EXPECT_EQ(texts::guideStepText(kRussian, screen.stepNo),
              texts::guideStepTexts()[static_cast<std::size_t>(step - 1)]);
    EXPECT_TRUE(screen.nextEnabled);
    screen = guide::guideNext(screen);
  }
  EXPECT_EQ(screen, kIdle);
}

TEST(GuideTable, HasTwentySevenTextsNoneEmpty) {
  ASSERT_EQ(texts::guideStepTexts().size(), 27u);
  for (const std::string_view text : texts::guideStepTexts())
    EXPECT_FALSE(text.empty());
  EXPECT_TRUE(texts::guideStepText(kRussian, 0).empty());
  EXPECT_TRUE(texts::guideStepText(kRussian, 28).empty());
}

TEST(GuideTable, Step3MovesTheSliderOnly) {
  EXPECT_EQ(texts::guideStepText(kRussian, 3),
            "Переместите движок реостата в крайнее правое положение.");
}

TEST(GuideTable, Step26HoldsTwoStraightDoubleQuotes) {
  const std::string text = texts::guideStepText(kRussian, 26);
  EXPECT_EQ(std::count(text.begin(), text.end(), '"'), 2);
  EXPECT_NE(text.find("\"экспериментальной\""), std::string_view::npos);
}

// "1-А" is written with the Cyrillic capital А, U+0410 (UTF-8 D0 90), never
// the Latin A.
TEST(GuideTable, TableNameUsesCyrillicA) {
  for (const std::int32_t step : {2, 5, 9}) {
    const std::string text = texts::guideStepText(kRussian, step);
    EXPECT_NE(text.find("1-\xD0\x90"), std::string_view::npos) << "step " << step;
    EXPECT_EQ(text.find("1-A"), std::string_view::npos) << "step " << step;
  }
}

// Every range a step names ("от 300 до 2000 ТГц", "от 50 мВт/м² до 500
// мВт/м²") is the range of the field it speaks of, and the slider's far
// right is the slider field's maximum: the guide never sends the student
// beyond what the fields hold.
TEST(GuideTexts, StatedRangesAreTheFieldsRanges) {
  const std::map<std::string, model::FieldRange> fieldOfUnit{
      {"ТГц", model::kFrequencyRange},
      {"мВт/м²", model::kIntensityRange},
  };
  const std::regex range("от (\\d+)(?: (\\S+?))? до (\\d+) (\\S+?)[,.]?(?= |$)");
  int ranges = 0;
  bool frequencyNamed = false;
  for (std::int32_t step = 1; step <= guide::kStepCount; ++step) {
    const std::string text(texts::guideStepText(kRussian, step));
    for (auto m = std::sregex_iterator(text.begin(), text.end(), range);
         m != std::sregex_iterator(); ++m) {
      ++ranges;
      const std::string unit = (*m)[4];
      SCOPED_TRACE("step " + std::to_string(step) + ": " + m->str());
      if ((*m)[2].matched) {
        EXPECT_EQ((*m)[2].str(), unit);
      }
      const auto field = fieldOfUnit.find(unit);
      ASSERT_NE(field, fieldOfUnit.end()) << "no field in " << unit;
      EXPECT_EQ(std::stoi((*m)[1]), field->second.minimum);
      EXPECT_EQ(std::stoi((*m)[3]), field->second.maximum);
      frequencyNamed = frequencyNamed || unit == "ТГц";
    }
  }
  EXPECT_EQ(ranges, 3);  // the frequency in step 1, the intensity in steps 2 and 18
  EXPECT_TRUE(frequencyNamed);
  EXPECT_NE(texts::guideStepText(kRussian, 19)
                .find("позиция движка — " + std::to_string(model::kSliderRange.maximum)),
            std::string_view::npos);
}

// Where a step speaks of a frequency, it is the light's: electrons have none
// to set.
TEST(GuideTexts, FrequencyIsTheLights) {
  for (const std::string_view text : texts::guideStepTexts())
    EXPECT_EQ(text.find("частоты электрона"), std::string_view::npos) << text;
  EXPECT_NE(texts::guideStepText(kRussian, 26).find("от частоты света."), std::string_view::npos);
}

}  // namespace
