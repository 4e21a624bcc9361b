// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the sentence a screen reader speaks for the bench: the numbers as the instruments show
// them, their units in words, and the light switch.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "lexicons.h"
#include "model/bench_readings.h"
#include "texts/readings_sentence.h"

using test_support::kRussian;

namespace {

struct SentenceCase {
  const char* name;
  std::int64_t voltmeter;     // the voltmeter, hundredths of a volt
  std::int64_t microammeter;  // the microammeter, thousandths of a microampere
  std::int64_t photonEnergy;  // the photon-energy box, thousandths of an electron-volt
  bool lightOn;
  const char* sentence;
};

void PrintTo(const SentenceCase& c, std::ostream* os) {
  *os << c.name;
}

const SentenceCase kSentenceCases[] = {
    {"start", -500, 0, 1242, false,
     "Напряжение -5,00 вольт, фототок 0,000 микроампер, энергия фотона 1,242 электронвольт, "
     "свет выключен"},
    {"light_on_with_current", 10, 12345, 5381, true,
     "Напряжение 0,10 вольт, фототок 12,345 микроампер, энергия фотона 5,381 электронвольт, "
     "свет включён"},
    // Typed values beyond the fields' ranges show as they stand.
    {"typed_beyond_the_ranges", -10577, 1234567, -20, false,
     "Напряжение -105,77 вольт, фототок 1234,567 микроампер, энергия фотона -0,020 "
     "электронвольт, свет выключен"},
    // Leading zeros of the fraction are kept.
    {"leading_zeros", 300, 1, 8280, true,
     "Напряжение 3,00 вольт, фототок 0,001 микроампер, энергия фотона 8,280 электронвольт, "
     "свет включён"},
};

class ReadingsSentence : public testing::TestWithParam<SentenceCase> {};

TEST_P(ReadingsSentence, SaysTheShownNumbersAndTheLight) {
  const SentenceCase& c = GetParam();
  model::BenchReadings readings;
  readings.voltageHundredths = c.voltmeter;
  readings.photocurrentThousandths = c.microammeter;
  readings.photonEnergyThousandths = c.photonEnergy;
  EXPECT_EQ(texts::readingsSentence(kRussian, readings, c.lightOn), c.sentence);
}

INSTANTIATE_TEST_SUITE_P(Texts, ReadingsSentence, testing::ValuesIn(kSentenceCases),
                         [](const testing::TestParamInfo<SentenceCase>& info) {
                           return std::string(info.param.name);
                         });

// The sentence of the bench's own readings at start: the numbers the readings
// function gives, as the instruments show them.
TEST(ReadingsSentenceOfTheBench, AtStart) {
  const model::BenchReadings readings = model::readingsFor({50, 300, 0, false}, 2.0);
  EXPECT_EQ(texts::readingsSentence(kRussian, readings, false),
            "Напряжение -5,00 вольт, фототок 0,000 микроампер, энергия фотона 1,242 "
            "электронвольт, свет выключен");
}

}  // namespace
