// SPDX-License-Identifier: GPL-3.0-or-later
// Grouping the points by series, intensity and frequency, and the rules for
// saturation, stopping voltage, speed and threshold, on the shown readings
// and the resolution of the meters that showed them.
#include "journal/curve_analysis.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "model/photoelectric.h"
#include "numeric/extended.h"

namespace journal {
namespace {

constexpr numeric::Extended kHundredthsPerVolt = 100.0L;
// Half the voltmeter's last digit, V: a shown voltage stands for any true
// one within it (rounded to the nearest hundredth).
constexpr numeric::Extended kHalfVoltDigit = 0.005L;
// The microammeter's last digit, uA: a smaller current reads 0 (truncated).
constexpr numeric::Extended kCurrentDigit = 0.001L;

numeric::Extended voltsOf(std::int64_t hundredths) {
  return static_cast<numeric::Extended>(hundredths) / kHundredthsPerVolt;
}

struct Entry {
  GroupKey key;
  GroupPoint point;
};

// The light-on points, in group order.
std::vector<Entry> entriesOf(const std::vector<Point>& points) {
  std::vector<Entry> entries;
  entries.reserve(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Point& p = points[i];
    if (p.settings.lightOn) {
      entries.push_back({{p.series, p.settings.intensity, p.settings.frequency},
                         {i, p.readings.voltageHundredths, p.readings.photocurrentThousandths,
                          p.settings.sliderPosition}});
    }
  }
  // Within one shown voltage, the slider's place orders the true voltages.
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return std::tie(a.key, a.point.hundredths, a.point.position, a.point.index) <
           std::tie(b.key, b.point.hundredths, b.point.position, b.point.index);
  });
  return entries;
}

void summarise(CurveGroup& g, const std::vector<Point>& points) {
  g.photonEnergyThousandths = points[g.points.front().index].readings.photonEnergyThousandths;
  g.saturationThousandths = g.points.front().thousandths;
  for (const GroupPoint& gp : g.points) {
    g.saturationThousandths = std::max(g.saturationThousandths, gp.thousandths);
  }
  // The points are ordered by voltage: the first within one digit of the
  // largest current is where the meter sees the curve reach saturation.
  const auto knee = std::find_if(g.points.begin(), g.points.end(), [&g](const GroupPoint& gp) {
    return gp.thousandths >= g.saturationThousandths - 1;
  });
  g.saturationHundredths = knee->hundredths;
  g.stopping = stoppingVoltageOf(g.key, g.points);
  g.speed = speedOf(g.stopping);
}

StoppingVoltage unknownStopping(StoppingUnknown reason) {
  StoppingVoltage s;
  s.unknown = reason;
  return s;
}

}  // namespace

Analysis analyse(const std::vector<Point>& points) {
  const std::vector<Entry> entries = entriesOf(points);
  Analysis analysis;
  std::size_t latestIndex = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i == 0 || entries[i].key != entries[i - 1].key) {
      analysis.groups.push_back(CurveGroup{entries[i].key, {}, 0, 0, 0, {}, {}, {}, false});
    }
    analysis.groups.back().points.push_back(entries[i].point);
    if (!analysis.latest || entries[i].point.index > latestIndex) {
      latestIndex = entries[i].point.index;
      analysis.latest = analysis.groups.size() - 1;
    }
  }
  for (CurveGroup& g : analysis.groups) {
    summarise(g, points);
  }
  return analysis;
}

StoppingVoltage stoppingVoltageOf(const GroupKey& key, const std::vector<GroupPoint>& points) {
  const auto first = std::find_if(points.begin(), points.end(),
                                  [](const GroupPoint& p) { return p.thousandths != 0; });
  if (first == points.end()) {
    return unknownStopping(StoppingUnknown::NoCurrent);
  }
  // Every point before the first current shows none; the last of them below
  // U1 is Uz: below in shown voltage or, at the same shown voltage, further
  // left on the slider. One at U1's own voltage and place is not below it.
  auto below = [&first](const GroupPoint& p) {
    return std::tie(p.hundredths, p.position) < std::tie(first->hundredths, first->position);
  };
  auto zero = first;
  while (zero != points.begin() && !below(*zero)) {
    --zero;
  }
  if (!below(*zero)) {
    return unknownStopping(StoppingUnknown::NoZeroBelow);
  }
  // A current shows, so the intensity is above 0 and so is k.
  const numeric::Extended energy = model::photonEnergyFor(key.frequency);
  const numeric::Extended saturation = model::saturationCurrentFor(key.intensity);
  const numeric::Extended k = kCurrentDigit / (2.0L * saturation);
  StoppingVoltage s;
  s.known = true;
  s.zeroHundredths = zero->hundredths;
  s.currentHundredths = first->hundredths;
  s.lowerVolts = static_cast<double>(-voltsOf(first->hundredths) - kHalfVoltDigit);
  s.upperVolts =
      static_cast<double>((-voltsOf(zero->hundredths) + kHalfVoltDigit + k * energy) / (1.0L - k));
  return s;
}

double middleVolts(const StoppingVoltage& stopping) {
  const numeric::Extended lower = stopping.lowerVolts;
  return static_cast<double>((lower + stopping.upperVolts) / 2.0L);
}

double maximalSpeed(double volts) {
  const numeric::Extended u = volts;
  return static_cast<double>(numeric::sqrt(2.0L * kElementaryCharge * u / kElectronMass));
}

ElectronSpeed speedOf(const StoppingVoltage& stopping) {
  const double volts = middleVolts(stopping);
  if (!stopping.known || !(volts >= 0.0)) {
    return ElectronSpeed{false, 0.0};
  }
  return ElectronSpeed{true, maximalSpeed(volts)};
}

namespace {

// A zero current of the group `key` shown at `hundredths` proves the photon
// energy below the work function (see Threshold).
bool provesBelowThreshold(const GroupKey& key, std::int64_t hundredths) {
  const numeric::Extended energy = model::photonEnergyFor(key.frequency);
  const numeric::Extended saturation = model::saturationCurrentFor(key.intensity);
  return saturation > 0.0L &&
         (voltsOf(hundredths) - kHalfVoltDigit) * saturation >= kCurrentDigit * energy;
}

// The highest voltage shown with zero current that proves the group below
// the threshold, if any.
std::optional<std::int64_t> belowThresholdProof(const CurveGroup& g) {
  std::optional<std::int64_t> proof;
  for (const GroupPoint& gp : g.points) {
    if (gp.thousandths == 0 && provesBelowThreshold(g.key, gp.hundredths))
      proof = gp.hundredths;
  }
  return proof;
}

bool showsCurrent(const CurveGroup& g) {
  return std::any_of(g.points.begin(), g.points.end(),
                     [](const GroupPoint& gp) { return gp.thousandths != 0; });
}

}  // namespace

Threshold thresholdOf(const Analysis& analysis, std::int32_t series) {
  Threshold t;
  t.unknown = ThresholdUnknown::NoCurrent;
  bool current = false;
  for (const CurveGroup& g : analysis.groups) {
    if (g.key.series == series && showsCurrent(g) && (!current || g.key.frequency < t.frequency)) {
      current = true;
      t.frequency = g.key.frequency;
      t.photonEnergyThousandths = g.photonEnergyThousandths;
      t.unknown = ThresholdUnknown::NoZeroBelow;
    }
  }
  // The groups are ordered by intensity, then frequency: keep the highest
  // frequency below the threshold's with a proof, and its highest proof.
  for (const CurveGroup& g : analysis.groups) {
    if (!current || g.key.series != series || g.key.frequency >= t.frequency ||
        (t.known && g.key.frequency < t.zeroFrequency)) {
      continue;
    }
    if (const std::optional<std::int64_t> proof = belowThresholdProof(g)) {
      if (!t.known || g.key.frequency > t.zeroFrequency || *proof > t.zeroHundredths) {
        t.zeroFrequency = g.key.frequency;
        t.zeroHundredths = *proof;
      }
      t.known = true;
      t.unknown = ThresholdUnknown::None;
    }
  }
  return t;
}

}  // namespace journal
