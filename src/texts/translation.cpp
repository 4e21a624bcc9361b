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
  sign = localized("texts::Numbers", ",");
}

std::string localized(const char* context, const char* source) {
  if (installed) {
    std::string text = installed(context, source);
    if (!text.empty())
      return text;
  }
  return source;
}

std::string withArgs(std::string text, std::initializer_list<std::string_view> args) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    const auto index = static_cast<std::size_t>(next - '1');
    if (text[i] == '%' && next >= '1' && next <= '9' && index < args.size()) {
      out += *(args.begin() + index);
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string withDecimalSign(std::string number) {
  const std::size_t comma = number.find(',');
  if (comma != std::string::npos && sign != ",")
    number.replace(comma, 1, sign);
  return number;
}

const std::string& decimalSign() {
  return sign;
}

}  // namespace texts
