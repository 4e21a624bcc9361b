// SPDX-License-Identifier: GPL-3.0-or-later
// The plot of table 1-1: the saturation current against the light's
// intensity, with the fitted line through the origin (Stoletov's law).
#pragma once

#include "plot_data/plot_data.h"

class QChart;
class QPalette;

namespace plots {

// Fills `chart` (readied by PrepareChart), styled in `palette`, with the saturation currents and,
// when there is a fit, its line from the origin across the intensity axis;
// empty axes when `data` is null.
void fillSaturationChart(const texts::Lexicon& lexicon, QChart& chart,
                         const SaturationPlotData* data, const QPalette& palette);

}  // namespace plots
