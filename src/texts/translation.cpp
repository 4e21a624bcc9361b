// SPDX-License-Identifier: GPL-3.0-or-later
// Looks the core's texts up through the front end's lookup.
#include "texts/translation.h"

namespace texts {

namespace {

Lookup installed = nullptr;
// The decimal sign, looked up once per lookup installed: every number of
// every text asks for it.
std::string sign = ",";

}  // namespace

void setLookup(Lookup lookup) {
  installed = lookup;
  //: The decimal sign of the numbers on the meters, in the tables and in the
  //: results: a comma in Russian.
  sign = localized("texts::Numbers", QT_TRANSLATE_NOOP("texts::Numbers", ","));
}

std::string localized(const char* context, const char* source) {
  if (installed) {
    std::string text = installed(context, source);
    if (!text.empty())
      return text;
  }
  return source;
}

const std::string& decimalSign() {
  return sign;
}

}  // namespace texts
