// SPDX-License-Identifier: GPL-3.0-or-later
// The plots' words, looked up in the desktop's charts' contexts.
#include "texts/plot_texts.h"

namespace texts {

// Looks up every string in the message context of the chart that kind selects, so a plot drawn
// elsewhere shares the desktop chart's translations. The plain titles have no trailing colon;
// plotTitle looks up separate strings that end in a colon and a space, then appends the subject.
// The two mark functions always use the curve chart's context. No state is kept between calls.
PlotTexts plotTexts(const Lexicon& lexicon, PlotKind kind) {
  switch (kind) {
    case PlotKind::Curve:
      return {lexicon.localized("plots::CurveChart", "Фототок от напряжения"),
              lexicon.localized("plots::CurveChart", "Напряжение U, В"),
              lexicon.localized("plots::CurveChart", "Фототок I, мкА"),
              lexicon.localized("plots::CurveChart", "Измерения"),
              {}};
    case PlotKind::Saturation:
      return {lexicon.localized("plots::SaturationChart", "Фототок насыщения от интенсивности"),
              lexicon.localized("plots::SaturationChart", "Интенсивность P, мВт/м²"),
              lexicon.localized("plots::SaturationChart", "Фототок насыщения I, мкА"),
              lexicon.localized("plots::SaturationChart", "Измерения"),
              lexicon.localized("plots::SaturationChart", "Прямая I = k·P")};
    case PlotKind::Stopping:
      return {lexicon.localized("plots::StoppingChart", "Задерживающее напряжение от частоты"),
              lexicon.localized("plots::StoppingChart", "Частота ν, ТГц"),
              lexicon.localized("plots::StoppingChart", "Задерживающее напряжение U₀, В"),
              lexicon.localized("plots::StoppingChart", "Измерения"),
              lexicon.localized("plots::StoppingChart", "Прямая U₀ = (h/e)·ν - A/e")};
  }
  // Reached only by a value outside the enumerators, which then gets five empty strings.
  return {};
}

// The subject is appended as given, never translated, so the caller passes it already in the run's
// language.
std::string plotTitle(const Lexicon& lexicon, PlotKind kind, const std::string& subject) {
  switch (kind) {
    case PlotKind::Curve:
      return lexicon.localized("plots::CurveChart", "Фототок от напряжения: ") + subject;
    case PlotKind::Saturation:
      return lexicon.localized("plots::SaturationChart", "Фототок насыщения от интенсивности: ") +
             subject;
    case PlotKind::Stopping:
      return lexicon.localized("plots::StoppingChart", "Задерживающее напряжение от частоты: ") +
             subject;
  }
  // An unknown kind still shows its subject, without a prefix.
  return subject;
}

std::string saturationMarkText(const Lexicon& lexicon, const std::string& volts) {
  return lexicon.localized("plots::CurveChart", "Напряжение насыщения: ") + volts +
         lexicon.localized("plots::CurveChart", " В");
}

// Unlike volts in saturationMarkText, stopping must carry its own unit, as in "(0,445 ± 0,004) В";
// nothing is added after it.
std::string stoppingMarkText(const Lexicon& lexicon, const std::string& stopping) {
  return lexicon.localized("plots::CurveChart", "Задерживающее напряжение: ") +
         lexicon.localized("plots::CurveChart", "U₀ = ") + stopping;
}

}  // namespace texts
