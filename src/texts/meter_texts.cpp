// SPDX-License-Identifier: GPL-3.0-or-later
// The instruments' texts: fixed-point numbers with the meters' units.
#include "texts/meter_texts.h"

#include "texts/fixed_point_text.h"

namespace texts {

std::string photonEnergyText(std::int64_t thousandths) {
  return fixedPointText(thousandths, 3);
}

std::string voltsText(std::int64_t hundredths) {
  return fixedPointText(hundredths, 2);
}

std::string microampsText(std::int64_t thousandths) {
  return fixedPointText(thousandths, 3);
}

std::string voltmeterText(std::int64_t hundredths) {
  return voltsText(hundredths) + " вольт";
}

std::string microammeterText(std::int64_t thousandths) {
  return microampsText(thousandths) + "  мкА";
}

}  // namespace texts
