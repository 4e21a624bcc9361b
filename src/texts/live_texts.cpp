// SPDX-License-Identifier: GPL-3.0-or-later
// The live view's texts.
#include "texts/live_texts.h"

#include "texts/meter_texts.h"
#include "texts/translation.h"

namespace texts {

// Words the live curve's view from plain numbers and a ready series title, keeping no state
// between calls. The title made here is meant to be handed to the summary, which puts it first and
// adds the readings or, with none yet, a hint. With the light off the title drops intensity and
// frequency, whatever values were passed.
std::string liveTitleText(const Lexicon& lexicon, const std::string& series, std::int32_t intensity,
                          std::int32_t frequency, bool lightOn) {
  if (!lightOn)
    return withArgs(lexicon.localized("texts::Live", "Характеристика: %1, свет выключен"),
                    {series});
  //: %1 the series, %2 the intensity in mW/m², %3 the frequency in THz.
  return withArgs(lexicon.localized("texts::Live", "Характеристика: %1, %2 мВт/м², %3 ТГц"),
                  {series, std::to_string(intensity), std::to_string(frequency)});
}

// Voltages come as integer hundredths of a volt and the current as thousandths of a microampere:
// -215 reads "-2,15" and 3141 reads "3,141", with the lexicon's decimal sign.
std::string liveSummaryText(const Lexicon& lexicon, const std::string& title, std::int64_t places,
                            std::int64_t fromHundredths, std::int64_t toHundredths,
                            std::int64_t largestThousandths, std::int64_t recorded) {
  // With no places the range, the current and `recorded` are ignored, so the caller may pass
  // anything for them.
  if (places == 0)
    return title + ". " +
           lexicon.localized("texts::Live",
                             "Передвигайте движок реостата: кривая строится по показаниям "
                             "приборов.");
  //: %1 the places, %2 and %3 the lowest and highest voltage, %4 the largest
  //: current, %5 the points of the curve recorded in the journal.
  return title + ". " +
         withArgs(lexicon.localized("texts::Live",
                                    "Показания в положениях движка: %1, от %2 до %3 В, наибольший "
                                    "ток %4 мкА; записано точек: %5"),
                  {std::to_string(places), voltsText(lexicon, fromHundredths),
                   voltsText(lexicon, toHundredths), microampsText(lexicon, largestThousandths),
                   std::to_string(recorded)});
}

std::string liveTabText(const Lexicon& lexicon) {
  return lexicon.localized("texts::Live", "Характеристика");
}

std::string liveOffText(const Lexicon& lexicon) {
  // The shortcut is part of the literal, so rebinding the key means changing this text and its
  // translations.
  return lexicon.localized("texts::Live",
                           "Живая характеристика отключена преподавателем: снимайте точки по "
                           "приборам и записывайте их (Ctrl+R).");
}

std::string liveLegendText(const Lexicon& lexicon) {
  // Names the plot's marks by shape; keep it in step with how they are drawn.
  return lexicon.localized("texts::Live",
                           "Точки — показания приборов там, где побывал движок; кружки — "
                           "записанные точки; ромб — где движок сейчас.");
}

}  // namespace texts
