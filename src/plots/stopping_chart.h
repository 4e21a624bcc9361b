// SPDX-License-Identifier: GPL-3.0-or-later
// The plot of table 1-2: the stopping voltage against the light's frequency,
// each point with its interval as an error bar, the weighted fitted line and
// the threshold frequency where it crosses the frequency axis.
#pragma once

#include "plot_data/plot_data.h"

class QChart;
class QPalette;

namespace plots {

// Fills `chart` (readied by PrepareChart), styled in `palette`, with the intervals' middles and
// their bars and, when there is a fit, its line and the threshold; empty
// axes when `data` is null.
void fillStoppingChart(const texts::Lexicon& lexicon, QChart& chart, const StoppingPlotData* data,
                       const QPalette& palette);

}  // namespace plots
