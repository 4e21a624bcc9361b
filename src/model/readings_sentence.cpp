// SPDX-License-Identifier: GPL-3.0-or-later
// Puts the shown readings and the light switch into one spoken sentence.
#include "model/readings_sentence.h"

#include <string_view>

namespace model {

namespace {

// A meter's number: its text up to the space before the unit.
std::string_view numberOf(std::string_view meterText) {
  return meterText.substr(0, meterText.find(' '));
}

}  // namespace

std::string readingsSentence(const BenchReadings& readings, bool lightOn) {
  std::string sentence = "Напряжение ";
  sentence += numberOf(readings.voltmeterText);
  sentence += " вольт, фототок ";
  sentence += numberOf(readings.microammeterText);
  sentence += " микроампер, энергия фотона ";
  sentence += readings.photonEnergyText;
  sentence += " электронвольт, ";
  sentence += lightOn ? "свет включён" : "свет выключен";
  return sentence;
}

}  // namespace model
