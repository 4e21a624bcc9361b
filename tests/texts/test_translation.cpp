// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the core's texts in a language: the Russian source where a
// lexicon has no translation, the translation in its context where it has
// one, the decimal sign the lexicon's own, a lexicon built from a table as a
// .ts file holds it, and two lexicons in force at once.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "texts/journal_tables.h"
#include "texts/meter_texts.h"
#include "texts/translation.h"

namespace {

// A lookup that knows two texts of one context, as a loaded .qm would.
std::string englishLookup(const char* context, const char* source) {
  if (std::strcmp(context, "texts::Numbers") == 0 && std::strcmp(source, ",") == 0)
    return ".";
  if (std::strcmp(context, "texts::Test") == 0 && std::strcmp(source, "Частота") == 0)
    return "Frequency";
  return {};
}

TEST(Lexicon, RussianGivesTheSourceAndTheComma) {
  const texts::Lexicon russian;
  EXPECT_EQ(russian.localized("texts::Test", "Частота"), "Частота");
  EXPECT_EQ(russian.decimalSign(), ",");
  EXPECT_EQ(russian.withDecimalSign("2,14"), "2,14");
}

TEST(Lexicon, LooksTextsUpInTheirContext) {
  const texts::Lexicon english(&englishLookup);
  const struct {
    const char* context;
    const char* source;
    const char* expected;
  } cases[] = {
      {"texts::Test", "Частота", "Frequency"},
      {"texts::Other", "Частота", "Частота"},             // another context
      {"texts::Test", "Интенсивность", "Интенсивность"},  // no translation
  };
  for (const auto& c : cases)
    EXPECT_EQ(english.localized(c.context, c.source), c.expected) << c.context << " " << c.source;
  EXPECT_EQ(english.decimalSign(), ".");
  EXPECT_EQ(english.withDecimalSign("2,14"), "2.14");
}

TEST(Lexicon, BuiltFromATableOfTranslations) {
  const std::vector<texts::Translation> table = {
      {"texts::Numbers", ",", "."},
      {"texts::Meters", " вольт", " V"},
      {"texts::Tables", "Серия", "Series"},
  };
  const texts::Lexicon english(table);
  EXPECT_EQ(texts::voltmeterText(english, -214), "-2.14 V");
  EXPECT_EQ(texts::pointColumnTitle(english, texts::PointColumn::Series), "Series");
  // A text the table lacks stays Russian, whatever context shares its words.
  EXPECT_EQ(texts::pointColumnTitle(english, texts::PointColumn::Light), "Свет");
  EXPECT_EQ(english.localized("texts::Other", "Серия"), "Серия");
}

TEST(Lexicon, TwoLanguagesAtOnce) {
  // Each text follows the lexicon it is made with, not the last one made.
  const texts::Lexicon english(&englishLookup);
  const texts::Lexicon russian;
  EXPECT_EQ(texts::voltsText(english, 250), "2.50");
  EXPECT_EQ(texts::voltsText(russian, 250), "2,50");
  EXPECT_EQ(texts::voltsText(english, 250), "2.50");
}

}  // namespace
