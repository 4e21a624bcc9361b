// SPDX-License-Identifier: GPL-3.0-or-later
// What the "Характеристика" view draws: the live curve with the points of
// its group recorded in the journal over it, and beside it the journal's
// saturation currents against intensity and stopping voltages against
// frequency for the present light (plain C++; each door draws them).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "journal/journal.h"
#include "live_curve/live_curve.h"
#include "plot_data/plot_data.h"
#include "texts/lexicon.h"

namespace live {

struct LivePlot {
  std::string title;  // "Характеристика: Серия 1, 100 мВт/м², 1000 ТГц"
  std::vector<plots::PlotPoint> seen;      // (V, uA), by rising voltage
  std::optional<plots::PlotPoint> latest;  // where the slider stands
  std::vector<plots::PlotPoint> recorded;  // the group's points in the journal
  double voltsFrom = -5.0;                 // the rheostat's whole range
  double voltsTo = 5.0;
  double microampsTo = 1.0;  // 1, 2 or 5 times a power of ten, 1 at least
  std::string summary;       // the curve in words, for a reader
};

// The plot of `curve`, with the points of the journal's current series,
// intensity and frequency recorded with the light on over it.
LivePlot livePlotOf(const texts::Lexicon& lexicon, const LiveCurve& curve,
                    const journal::Journal& journal);

// The journal's plots of the present light: the saturation current against
// intensity at its frequency, and the stopping voltage against frequency at
// its intensity, of the journal's current series.
struct JournalViews {
  plots::SaturationPlotData saturation;
  plots::StoppingPlotData stopping;
};

JournalViews journalViewsOf(const texts::Lexicon& lexicon, const LiveKey& key,
                            const journal::Journal& journal);

// The axis's top for a largest value: the smallest of 1, 2 or 5 times a
// power of ten that holds it, 1 for anything up to 1.
double niceTop(double largest);

}  // namespace live
