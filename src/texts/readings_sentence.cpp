// SPDX-License-Identifier: GPL-3.0-or-later
// Puts the shown readings and the light switch into one spoken sentence.
#include "texts/readings_sentence.h"

#include "texts/meter_texts.h"

namespace texts {

std::string readingsSentence(const model::BenchReadings& readings, bool lightOn) {
  std::string sentence = "Напряжение ";
  sentence += voltsText(readings.voltageHundredths);
  sentence += " вольт, фототок ";
  sentence += microampsText(readings.photocurrentThousandths);
  sentence += " микроампер, энергия фотона ";
  sentence += photonEnergyText(readings.photonEnergyThousandths);
  sentence += " электронвольт, ";
  sentence += lightOn ? "свет включён" : "свет выключен";
  return sentence;
}

}  // namespace texts
