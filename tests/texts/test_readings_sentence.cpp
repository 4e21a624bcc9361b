// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the sentence a screen reader speaks for the bench: the numbers as the instruments show
// them, their units in words, and the light switch.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "lexicons.h"
#include "model/bench_readings.h"
#include "model/photoelectric.h"
#include "texts/light_texts.h"
#include "texts/readings_sentence.h"

using test_support::kRussian;

namespace {

struct SentenceCase {
  const char* name;
  std::int64_t voltmeter;     // the voltmeter, hundredths of a volt
  std::int64_t microammeter;  // the microammeter, thousandths of a microampere
  std::int64_t photonEnergy;  // the photon-energy box, thousandths of an electron-volt
  bool lightOn;
  std::optional<std::int64_t> wavelength;  // nanometres
  const char* sentence;
};

void PrintTo(const SentenceCase& c, std::ostream* os) {
  *os << c.name;
}

const SentenceCase kSentenceCases[] = {
    {"start", -500, 0, 1242, false, 999,
     "Напряжение -5,00 вольт, фототок 0,000 микроампер, энергия фотона 1,242 электронвольт, "
     "длина волны 999 нанометров, свет выключен"},
    {"light_on_with_current", 10, 12345, 5381, true, 231,
     "Напряжение 0,10 вольт, фототок 12,345 микроампер, энергия фотона 5,381 электронвольт, "
     "длина волны 231 нанометр, свет включён"},
    // Typed values beyond the fields' ranges show as they stand; a frequency
    // at or below zero has no wavelength.
    {"typed_beyond_the_ranges", -10577, 1234567, -20, false, std::nullopt,
     "Напряжение -105,77 вольт, фототок 1234,567 микроампер, энергия фотона -0,020 "
     "электронвольт, свет выключен"},
    // Leading zeros of the fraction are kept.
    {"leading_zeros", 300, 1, 8280, true, 150,
     "Напряжение 3,00 вольт, фототок 0,001 микроампер, энергия фотона 8,280 электронвольт, "
     "длина волны 150 нанометров, свет включён"},
    {"wavelength_of_a_few", 0, 0, 1800, true, 552,
     "Напряжение 0,00 вольт, фототок 0,000 микроампер, энергия фотона 1,800 электронвольт, "
     "длина волны 552 нанометра, свет включён"},
};

class ReadingsSentence : public testing::TestWithParam<SentenceCase> {};

TEST_P(ReadingsSentence, SaysTheShownNumbersAndTheLight) {
  const SentenceCase& c = GetParam();
  model::BenchReadings readings;
  readings.voltageHundredths = c.voltmeter;
  readings.photocurrentThousandths = c.microammeter;
  readings.photonEnergyThousandths = c.photonEnergy;
  EXPECT_EQ(texts::readingsSentence(kRussian, readings, c.lightOn, c.wavelength), c.sentence);
}

INSTANTIATE_TEST_SUITE_P(Texts, ReadingsSentence, testing::ValuesIn(kSentenceCases),
                         [](const testing::TestParamInfo<SentenceCase>& info) {
                           return std::string(info.param.name);
                         });

// The sentence of the bench's own readings at start: the numbers the readings
// function gives, as the instruments show them.
TEST(ReadingsSentenceOfTheBench, AtStart) {
  const model::BenchReadings readings = model::readingsFor({50, 300, 0, false}, 2.0);
  EXPECT_EQ(texts::readingsSentence(kRussian, readings, false, model::wavelengthNanometres(300)),
            "Напряжение -5,00 вольт, фототок 0,000 микроампер, энергия фотона 1,242 "
            "электронвольт, длина волны 999 нанометров, свет выключен");
}

// The unit agrees with the number as Russian has it, the teens included.
TEST(SpokenWavelength, AgreesWithTheNumber) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {1, "1 нанометр"},       {21, "21 нанометр"},     {11, "11 нанометров"},
      {111, "111 нанометров"}, {552, "552 нанометра"},  {512, "512 нанометров"},
      {214, "214 нанометров"}, {150, "150 нанометров"}, {999, "999 нанометров"},
  };
  for (const auto& [nanometres, text] : cases)
    EXPECT_EQ(texts::spokenWavelengthText(kRussian, nanometres), text) << nanometres;
}

TEST(WavelengthText, ShowsTheWholeNanometres) {
  EXPECT_EQ(texts::wavelengthText(kRussian, 999), "λ = 999 нм");
  EXPECT_EQ(texts::wavelengthText(kRussian, std::nullopt), "λ = —");
}

// The note names the bands the rays take outside the visible light, with
// their wavelengths as the bench computes them.
TEST(RayColoursNote, NamesTheBandsAndTheirWavelengths) {
  const std::string note = texts::rayColoursNote(kRussian);
  for (const char* part : {"от 400 до 790 ТГц (от 749 до 379 нм)", "До 400 ТГц лучи красные",
                           "от 774 ТГц (387 нм и короче)", "выше 1500 ТГц (короче 200 нм)"})
    EXPECT_NE(note.find(part), std::string::npos) << part << "\n" << note;
}

}  // namespace
