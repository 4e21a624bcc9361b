// SPDX-License-Identifier: GPL-3.0-or-later
// Counting what a group's points show of its curve.
#include "journal/curve_extent.h"

#include <algorithm>
#include <vector>

namespace journal {

CurveExtent curveExtent(const CurveGroup& group) {
  CurveExtent extent;
  extent.stopping = group.stopping.known;
  // The points are ordered by shown voltage: a voltage shown again (by a
  // neighbouring slider place or a point recorded twice) counts once, at
  // its largest current.
  const std::vector<GroupPoint>& points = group.points;
  for (std::size_t i = 0; i < points.size();) {
    std::int64_t largest = points[i].thousandths;
    std::size_t next = i + 1;
    for (; next < points.size() && points[next].hundredths == points[i].hundredths; ++next)
      largest = std::max(largest, points[next].thousandths);
    i = next;
    if (largest <= 0)
      continue;
    if (largest >= group.saturationThousandths - kSaturationTolerance)
      ++extent.saturated;
    else
      ++extent.rising;
  }
  return extent;
}

bool showsSaturationVoltage(const CurveGroup& group) {
  return curveExtent(group).saturated >= 2;
}

bool isCurrentVoltageCurve(const CurveGroup& group) {
  const CurveExtent extent = curveExtent(group);
  return extent.stopping && extent.rising >= 2 && extent.saturated >= 2;
}

}  // namespace journal
