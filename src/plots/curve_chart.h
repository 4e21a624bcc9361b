// SPDX-License-Identifier: GPL-3.0-or-later
// The plot of table 1-А: one group's photocurrent against voltage, with its
// saturation voltage and its stopping voltage marked.
#pragma once

#include "plot_data/plot_data.h"

class QChart;
class QPalette;

namespace plots {

// Fills `chart` (readied by PrepareChart), styled in `palette`, with the group's points, the line
// joining them and a vertical mark at each of the two voltages; a chart
// with empty axes when `data` is null (no group yet).
void fillCurveChart(const texts::Lexicon& lexicon, QChart& chart, const CurvePlotData* data,
                    const QPalette& palette);

}  // namespace plots
