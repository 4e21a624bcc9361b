// SPDX-License-Identifier: GPL-3.0-or-later
// The instruments' texts: fixed-point numbers with the meters' units.
#include "texts/meter_texts.h"

#include "texts/fixed_point_text.h"
#include "texts/translation.h"

namespace texts {

std::string photonEnergyText(const Lexicon& lexicon, std::int64_t thousandths) {
  return fixedPointText(thousandths, 3, lexicon.decimalSign());
}

std::string voltsText(const Lexicon& lexicon, std::int64_t hundredths) {
  return fixedPointText(hundredths, 2, lexicon.decimalSign());
}

std::string microampsText(const Lexicon& lexicon, std::int64_t thousandths) {
  return fixedPointText(thousandths, 3, lexicon.decimalSign());
}

namespace {

constexpr const char* kVoltUnit = QT_TRANSLATE_NOOP("texts::Meters", " вольт");
constexpr const char* kMicroampUnit = QT_TRANSLATE_NOOP("texts::Meters", "  мкА");
constexpr std::string_view kStoredSign = ",";

}  // namespace

std::string voltmeterText(const Lexicon& lexicon, std::int64_t hundredths) {
  //: The voltmeter's unit after its number, with the space before it.
  return voltsText(lexicon, hundredths) + lexicon.localized("texts::Meters", kVoltUnit);
}

std::string microammeterText(const Lexicon& lexicon, std::int64_t thousandths) {
  //: The microammeter's unit after its number, with the spaces before it.
  return microampsText(lexicon, thousandths) + lexicon.localized("texts::Meters", kMicroampUnit);
}

std::string storedPhotonEnergyText(std::int64_t thousandths) {
  return fixedPointText(thousandths, 3, kStoredSign);
}

std::string storedVoltmeterText(std::int64_t hundredths) {
  return fixedPointText(hundredths, 2, kStoredSign) + kVoltUnit;
}

std::string storedMicroammeterText(std::int64_t thousandths) {
  return fixedPointText(thousandths, 3, kStoredSign) + kMicroampUnit;
}

}  // namespace texts
