// SPDX-License-Identifier: GPL-3.0-or-later
// How much of its current-voltage curve a group's points show: whether they
// show the stopping voltage, the rise of the current and the saturation, so
// that only a group measured across the slider is drawn and reported as a
// curve, and nothing is said of a saturation voltage that no two points
// show.
#pragma once

#include "journal/curve_analysis.h"

namespace journal {

struct CurveExtent {
  bool stopping = false;  // the stopping voltage is known
  int rising = 0;         // shown voltages with a current below the saturation current
  int saturated = 0;      // shown voltages at the saturation current, within the last digit
};

// A point shows the saturation current when it reads it to within the
// microammeter's last digit.
inline constexpr std::int64_t kSaturationTolerance = 1;  // thousandths of a microampere

CurveExtent curveExtent(const CurveGroup& group);

// Two shown voltages or more at the saturation current: where the current
// stops rising is seen, and with it the saturation voltage.
bool showsSaturationVoltage(const CurveGroup& group);

// A current-voltage curve: its stopping voltage, two shown voltages or more
// on the rise and two or more at the saturation current. The three points
// that measure a stopping voltage and a saturation current (no current, the
// first current, the slider's right end) are not one.
bool isCurrentVoltageCurve(const CurveGroup& group);

}  // namespace journal
