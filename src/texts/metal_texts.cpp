// SPDX-License-Identifier: GPL-3.0-or-later
// The metals' names and symbols, and the texts made of them.
#include "texts/metal_texts.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "texts/fixed_point_text.h"
#include "texts/translation.h"

namespace texts {

namespace {

// A metal's name within a sentence and at the head of a list's entry, and
// its chemical symbol.
struct MetalWords {
  model::Metal metal;
  const char* name;
  const char* listName;
  const char* symbol;
};

constexpr std::array<MetalWords, 7> kWords{{
    {model::Metal::kCaesium, QT_TRANSLATE_NOOP("texts::Metals", "цезий"),
     QT_TRANSLATE_NOOP("texts::Metals", "Цезий"), "Cs"},
    {model::Metal::kPotassium, QT_TRANSLATE_NOOP("texts::Metals", "калий"),
     QT_TRANSLATE_NOOP("texts::Metals", "Калий"), "K"},
    {model::Metal::kSodium, QT_TRANSLATE_NOOP("texts::Metals", "натрий"),
     QT_TRANSLATE_NOOP("texts::Metals", "Натрий"), "Na"},
    {model::Metal::kCalcium, QT_TRANSLATE_NOOP("texts::Metals", "кальций"),
     QT_TRANSLATE_NOOP("texts::Metals", "Кальций"), "Ca"},
    {model::Metal::kZinc, QT_TRANSLATE_NOOP("texts::Metals", "цинк"),
     QT_TRANSLATE_NOOP("texts::Metals", "Цинк"), "Zn"},
    {model::Metal::kCopper, QT_TRANSLATE_NOOP("texts::Metals", "медь"),
     QT_TRANSLATE_NOOP("texts::Metals", "Медь"), "Cu"},
    {model::Metal::kPlatinum, QT_TRANSLATE_NOOP("texts::Metals", "платина"),
     QT_TRANSLATE_NOOP("texts::Metals", "Платина"), "Pt"},
}};

const MetalWords& wordsOf(model::Metal metal) {
  for (const MetalWords& w : kWords) {
    if (w.metal == metal)
      return w;
  }
  return kWords.front();
}

}  // namespace

std::string metalName(const Lexicon& lexicon, model::Metal metal) {
  return lexicon.localized("texts::Metals", wordsOf(metal).name);
}

std::string metalSymbol(model::Metal metal) {
  return wordsOf(metal).symbol;
}

std::string metalChoiceText(const Lexicon& lexicon, model::Metal metal) {
  // The tabulated values have two decimals: the nearest hundredths are theirs.
  const auto hundredths =
      static_cast<std::int64_t>(std::nearbyint(model::workFunctionOf(metal) * 100.0L));
  //: An entry of the dialog's list of metals: %1 the name, %2 the symbol,
  //: %3 the work function in electron-volts.
  return withArgs(lexicon.localized("texts::Metals", "%1 (%2) — %3 эВ"),
                  {lexicon.localized("texts::Metals", wordsOf(metal).listName), metalSymbol(metal),
                   fixedPointText(hundredths, 2, lexicon.decimalSign())});
}

std::string cathodeText(const Lexicon& lexicon, model::Metal metal) {
  return withArgs(lexicon.localized("texts::Metals", "Катод: %1 (%2)"),
                  {metalName(lexicon, metal), metalSymbol(metal)});
}

std::string seriesTitleText(const Lexicon& lexicon, std::int32_t series,
                            std::optional<model::Metal> cathode) {
  const std::string number = std::to_string(series);
  if (!cathode)
    return withArgs(lexicon.localized("texts::Tables", "Серия %1"), {number});
  return withArgs(lexicon.localized("texts::Tables", "Серия %1 (%2)"),
                  {number, metalName(lexicon, *cathode)});
}

}  // namespace texts
