// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the sentence a screen reader speaks for the bench: the numbers as the instruments show
// them, their units in words, and the light switch.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "model/bench_readings.h"
#include "model/readings_sentence.h"

namespace {

struct SentenceCase {
  const char* name;
  const char* voltmeter;     // the voltmeter's text
  const char* microammeter;  // the microammeter's text
  const char* photonEnergy;  // the photon-energy box's text
  bool lightOn;
  const char* sentence;
};

void PrintTo(const SentenceCase& c, std::ostream* os) {
  *os << c.name;
}

const SentenceCase kSentenceCases[] = {
    {"start", "-5,00 вольт", "0,000  мкА", "1,241", false,
     "Напряжение -5,00 вольт, фототок 0,000 микроампер, энергия фотона 1,241 электронвольт, "
     "свет выключен"},
    {"light_on_with_current", "0,10 вольт", "12,345  мкА", "5,381", true,
     "Напряжение 0,10 вольт, фототок 12,345 микроампер, энергия фотона 5,381 электронвольт, "
     "свет включён"},
    // Typed values beyond the fields' ranges show as they stand.
    {"typed_beyond_the_ranges", "-105,77 вольт", "1234,567  мкА", "-0,020", false,
     "Напряжение -105,77 вольт, фототок 1234,567 микроампер, энергия фотона -0,020 "
     "электронвольт, свет выключен"},
    // A meter's text without its unit is its number whole.
    {"no_unit", "3,00", "0,001", "8,279", true,
     "Напряжение 3,00 вольт, фототок 0,001 микроампер, энергия фотона 8,279 электронвольт, "
     "свет включён"},
};

class ReadingsSentence : public testing::TestWithParam<SentenceCase> {};

TEST_P(ReadingsSentence, SaysTheShownNumbersAndTheLight) {
  const SentenceCase& c = GetParam();
  model::BenchReadings readings;
  readings.voltmeterText = c.voltmeter;
  readings.microammeterText = c.microammeter;
  readings.photonEnergyText = c.photonEnergy;
  EXPECT_EQ(model::readingsSentence(readings, c.lightOn), c.sentence);
}

INSTANTIATE_TEST_SUITE_P(Texts, ReadingsSentence, testing::ValuesIn(kSentenceCases),
                         [](const testing::TestParamInfo<SentenceCase>& info) {
                           return std::string(info.param.name);
                         });

// The sentence of the bench's own readings at start: the instruments' texts
// the readings function gives, not numbers of the sentence's own.
TEST(ReadingsSentenceOfTheBench, AtStart) {
  const model::BenchReadings readings = model::readingsFor({50, 300, 0, false}, 2.0);
  EXPECT_EQ(model::readingsSentence(readings, false),
            "Напряжение -5,00 вольт, фототок 0,000 микроампер, энергия фотона 1,241 "
            "электронвольт, свет выключен");
}

}  // namespace
