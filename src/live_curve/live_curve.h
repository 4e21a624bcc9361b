// SPDX-License-Identifier: GPL-3.0-or-later
// The current-voltage curve as the student has seen it on the meters: for
// each slider place, the voltmeter's and the microammeter's readings shown
// there at the present intensity, frequency, light and work function. Only
// what the meters showed, only where the slider has been.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "model/bench_ranges.h"
#include "model/bench_readings.h"

namespace live {

// What a curve is of: the light and the cathode it was seen with.
struct LiveKey {
  std::int32_t intensity = 0;  // mW/m^2
  std::int32_t frequency = 0;  // THz
  bool lightOn = false;
  std::int64_t workFunction = 0;  // the bench's count of work-function changes
  friend bool operator==(const LiveKey&, const LiveKey&) = default;
};

// The readings shown at one slider place, in units of their last digit.
struct LivePoint {
  std::int32_t position = 0;
  std::int64_t hundredths = 0;   // the voltmeter
  std::int64_t thousandths = 0;  // the microammeter
  friend bool operator==(const LivePoint&, const LivePoint&) = default;
};

// Fed with each tick's settings and readings. A change of the intensity,
// the frequency, the light or the work function starts the curve anew; a
// place off the slider's range (a value being typed) adds nothing. Each
// feed costs the same whatever the curve holds: no allocation, no pass over
// the places.
class LiveCurve {
 public:
  static constexpr std::int32_t kPlaces =
      model::kSliderRange.maximum - model::kSliderRange.minimum + 1;

  // Takes what the meters show at `settings`; `workFunction` is the bench's
  // count of work-function changes (model::Bench::workFunctionChanges).
  void feed(const model::BenchSettings& settings, const model::BenchReadings& readings,
            std::int64_t workFunction);

  const LiveKey& key() const { return key_; }
  // Grows at every change of what the curve holds or of its latest place,
  // so that a view redraws only then.
  std::uint64_t revision() const { return revision_; }
  // How many places the curve holds.
  std::int32_t count() const { return count_; }
  // The place fed last, where the slider stands (none before any, or while
  // the slider's field holds a place off the range).
  std::optional<LivePoint> latest() const;
  // The places seen, by slider place (so by rising voltage).
  std::vector<LivePoint> points() const;
  // The largest current shown on the curve, thousandths of a microampere.
  std::int64_t largestThousandths() const { return largest_; }

 private:
  void restart(const LiveKey& key);

  LiveKey key_{};
  bool started_ = false;
  std::uint64_t revision_ = 0;
  std::int32_t count_ = 0;
  std::int64_t largest_ = 0;
  std::optional<std::int32_t> latest_;
  // A place holds a reading of the present curve when its stamp is the
  // curve's: starting anew is a new stamp, not a pass over the places.
  std::uint32_t stamp_ = 0;
  std::array<std::uint32_t, kPlaces> stamps_{};
  std::array<std::int64_t, kPlaces> hundredths_{};
  std::array<std::int64_t, kPlaces> thousandths_{};
};

}  // namespace live
