// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping or dropping the student's choice of each table's group.
#include "journal/table_selection.h"

#include <algorithm>

namespace journal {

TableSelection::Shown TableSelection::follow(const std::vector<Point>& points,
                                             const Analysis& analysis) {
  const std::int64_t newest = points.empty() ? 0 : points.back().number;
  const bool recorded = newest > newestSeen_;
  newestSeen_ = fileReplaced_ ? newest : std::max(newestSeen_, newest);
  if (fileReplaced_) {
    curve_.reset();
    frequency_.reset();
    intensity_.reset();
    fileReplaced_ = false;
  } else if (recorded && points.back().settings.lightOn) {
    const Point& p = points.back();
    if (curve_ && !(*curve_ == GroupKey{p.series, p.settings.intensity, p.settings.frequency}))
      curve_.reset();
    if (frequency_ && !(*frequency_ == SeriesValue{p.series, p.settings.frequency}))
      frequency_.reset();
    if (intensity_ && !(*intensity_ == SeriesValue{p.series, p.settings.intensity}))
      intensity_.reset();
  }

  // A choice whose group left the journal goes.
  const auto has = [&analysis](auto matches) {
    return std::any_of(analysis.groups.begin(), analysis.groups.end(), matches);
  };
  std::optional<std::size_t> curve;
  for (std::size_t i = 0; curve_ && i < analysis.groups.size(); ++i) {
    if (analysis.groups[i].key == *curve_)
      curve = i;
  }
  if (!curve)
    curve_.reset();
  if (frequency_ && !has([this](const CurveGroup& g) {
        return g.key.series == frequency_->series && g.key.frequency == frequency_->value;
      }))
    frequency_.reset();
  if (intensity_ && !has([this](const CurveGroup& g) {
        return g.key.series == intensity_->series && g.key.intensity == intensity_->value;
      }))
    intensity_.reset();

  return {curve.value_or(defaultGroup(analysis)),
          frequency_ ? frequency_ : defaultFrequency(analysis),
          intensity_ ? intensity_ : defaultIntensity(analysis)};
}

}  // namespace journal
