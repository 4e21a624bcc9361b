// SPDX-License-Identifier: GPL-3.0-or-later
// Gathers the curve place by place.
#include "live_curve/live_curve.h"

#include <algorithm>

namespace live {

// Keeps the last readings of each slider place in fixed arrays, where a place counts only if its
// stamp equals the current one. A feed compares the key first and starts a new curve when it
// differs, even if the slider position then proves off the range. Otherwise it stores the readings
// at the position's offset from the range's minimum, and the revision rises when anything changed.
void LiveCurve::restart(const LiveKey& key) {
  key_ = key;
  started_ = true;
  ++stamp_;
  if (stamp_ == 0) {  // after 2^32 curves: the stamps start over
    // Stamp 0 is kept for places never written, so counting resumes at 1.
    stamps_.fill(0);
    stamp_ = 1;
  }
  count_ = 0;
  largest_ = 0;
  latest_.reset();
  ++revision_;
}

void LiveCurve::feed(const model::BenchSettings& settings, const model::BenchReadings& readings,
                     std::int64_t workFunction) {
  const LiveKey key{settings.intensity, settings.frequency, settings.lightOn, workFunction};
  if (!started_ || !(key == key_))
    restart(key);
  const std::int32_t position = settings.sliderPosition;
  if (position < model::kSliderRange.minimum || position > model::kSliderRange.maximum) {
    // Only the first off-range feed in a row raises the revision here.
    if (latest_) {
      latest_.reset();
      ++revision_;
    }
    return;
  }
  const auto place = static_cast<std::size_t>(position - model::kSliderRange.minimum);
  const bool seen = stamps_[place] == stamp_;
  // Returning to a seen place with equal readings still goes on, because latest_ moves.
  if (seen && hundredths_[place] == readings.voltageHundredths &&
      thousandths_[place] == readings.photocurrentThousandths && latest_ == position)
    return;
  if (!seen) {
    stamps_[place] = stamp_;
    ++count_;
  }
  hundredths_[place] = readings.voltageHundredths;
  thousandths_[place] = readings.photocurrentThousandths;
  largest_ = std::max(largest_, readings.photocurrentThousandths);
  latest_ = position;
  ++revision_;
}

std::optional<LivePoint> LiveCurve::latest() const {
  if (!latest_)
    return std::nullopt;
  const auto place = static_cast<std::size_t>(*latest_ - model::kSliderRange.minimum);
  return LivePoint{*latest_, hundredths_[place], thousandths_[place]};
}

std::vector<LivePoint> LiveCurve::points() const {
  std::vector<LivePoint> points;
  points.reserve(static_cast<std::size_t>(count_));
  for (std::size_t place = 0; place < stamps_.size(); ++place) {
    // Before the first feed stamp_ is 0 and equals every untouched stamp, so started_ must hold
    // too.
    if (stamps_[place] == stamp_ && started_)
      points.push_back({static_cast<std::int32_t>(place) + model::kSliderRange.minimum,
                        hundredths_[place], thousandths_[place]});
  }
  return points;
}

}  // namespace live
