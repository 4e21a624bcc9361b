// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the core's texts in the run's language: the Russian source
// without a lookup or where the lookup has no translation, the translation
// in its context where it has one, and the decimal sign following the
// lookup installed.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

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

class Translation : public ::testing::Test {
 protected:
  void TearDown() override { texts::setLookup(nullptr); }
};

TEST_F(Translation, GivesTheSourceWithoutALookup) {
  texts::setLookup(nullptr);
  EXPECT_EQ(texts::localized("texts::Test", "Частота"), "Частота");
  EXPECT_EQ(texts::decimalSign(), ",");
}

TEST_F(Translation, LooksTextsUpInTheirContext) {
  texts::setLookup(&englishLookup);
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
    EXPECT_EQ(texts::localized(c.context, c.source), c.expected) << c.context << " " << c.source;
}

TEST_F(Translation, DecimalSignFollowsTheLookup) {
  texts::setLookup(&englishLookup);
  EXPECT_EQ(texts::decimalSign(), ".");
  texts::setLookup(nullptr);
  EXPECT_EQ(texts::decimalSign(), ",");
}

}  // namespace
