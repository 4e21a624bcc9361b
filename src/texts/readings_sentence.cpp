// SPDX-License-Identifier: GPL-3.0-or-later
// Puts the shown readings and the light switch into one spoken sentence.
#include "texts/readings_sentence.h"

#include "texts/meter_texts.h"
#include "texts/translation.h"

namespace texts {

std::string readingsSentence(const Lexicon& lexicon, const model::BenchReadings& readings,
                             bool lightOn) {
  //: The readings spoken on F5: %1 the volts, %2 the microamperes, %3 the
  //: photon energy in electron-volts, %4 the light switch.
  return withArgs(
      lexicon.localized(
          "texts::Sentence",
          "Напряжение %1 вольт, фототок %2 микроампер, энергия фотона %3 электронвольт, %4"),
      {voltsText(lexicon, readings.voltageHundredths),
       microampsText(lexicon, readings.photocurrentThousandths),
       photonEnergyText(lexicon, readings.photonEnergyThousandths),
       lightOn ? lexicon.localized("texts::Sentence", "свет включён")
               : lexicon.localized("texts::Sentence", "свет выключен")});
}

}  // namespace texts
