// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the journal's three plots: their titles, axes and legends
// ("Фототок от напряжения: <group>", "Напряжение U, В", "Измерения"...), for
// the plots a front end draws from the plot data (the page's). The same
// texts, in the same contexts, as the desktop's charts write.
#pragma once

#include <string>

#include "texts/lexicon.h"

namespace texts {

enum class PlotKind { Curve, Saturation, Stopping };

struct PlotTexts {
  std::string title;   // of a plot of no group: "Фототок от напряжения"
  std::string xAxis;   // "Напряжение U, В"
  std::string yAxis;   // "Фототок I, мкА"
  std::string points;  // the measured points' legend, "Измерения"
  std::string line;    // the fitted line's, "Прямая I = k·P" (none for 1-А)
};

PlotTexts plotTexts(const Lexicon& lexicon, PlotKind kind);

// The title of the plot of `subject` (a group, or a series and a value):
// "Фототок от напряжения: Серия 1, 100 мВт/м², 1000 ТГц".
std::string plotTitle(const Lexicon& lexicon, PlotKind kind, const std::string& subject);

// The marks of table 1-А's plot, as the desktop's chart names them where
// they fit: "Напряжение насыщения: 1,00 В" and "Задерживающее напряжение:
// U₀ = (0,445 ± 0,004) В", from the plot data's texts.
std::string saturationMarkText(const Lexicon& lexicon, const std::string& volts);
std::string stoppingMarkText(const Lexicon& lexicon, const std::string& stopping);

}  // namespace texts
