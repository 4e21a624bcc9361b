// SPDX-License-Identifier: GPL-3.0-or-later
// Puts the shown readings and the light switch into one spoken sentence.
#include "texts/readings_sentence.h"

#include "texts/light_texts.h"
#include "texts/meter_texts.h"
#include "texts/translation.h"

namespace texts {

std::string readingsSentence(const Lexicon& lexicon, const model::BenchReadings& readings,
                             bool lightOn, std::optional<std::int64_t> wavelengthNanometres) {
  const std::string volts = voltsText(lexicon, readings.voltageHundredths);
  const std::string microamps = microampsText(lexicon, readings.photocurrentThousandths);
  const std::string energy = photonEnergyText(lexicon, readings.photonEnergyThousandths);
  const std::string light = lightOn ? lexicon.localized("texts::Sentence", "свет включён")
                                    : lexicon.localized("texts::Sentence", "свет выключен");
  if (!wavelengthNanometres) {
    //: The readings spoken on F5 without a wavelength (a frequency typed at
    //: or below zero): %1 the volts, %2 the microamperes, %3 the photon
    //: energy in electron-volts, %4 the light switch.
    return withArgs(
        lexicon.localized(
            "texts::Sentence",
            "Напряжение %1 вольт, фототок %2 микроампер, энергия фотона %3 электронвольт, %4"),
        {volts, microamps, energy, light});
  }
  //: The readings spoken on F5: %1 the volts, %2 the microamperes, %3 the
  //: photon energy in electron-volts, %4 the wavelength with its unit, %5
  //: the light switch.
  return withArgs(
      lexicon.localized("texts::Sentence",
                        "Напряжение %1 вольт, фототок %2 микроампер, энергия фотона "
                        "%3 электронвольт, длина волны %4, %5"),
      {volts, microamps, energy, spokenWavelengthText(lexicon, *wavelengthNanometres), light});
}

}  // namespace texts
