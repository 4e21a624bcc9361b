// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis of the journal's points as the meters showed them: the
// current-voltage groups, each group's saturation current and voltage, its
// stopping voltage with the interval it lies in, the electron's maximal
// speed, and the threshold frequency of a series and intensity.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "journal/journal_point.h"
#include "model/metals.h"
#include "numeric/extended.h"

namespace journal {

// The elementary charge (C) and the electron's mass (kg), SI values.
inline constexpr numeric::Extended kElementaryCharge = 1.602176634e-19L;
inline constexpr numeric::Extended kElectronMass = 9.1093837015e-31L;

// The points of one series with the same intensity and frequency.
struct GroupKey {
  std::int32_t series = 1;
  std::int32_t intensity = 0;  // mW/m^2
  std::int32_t frequency = 0;  // THz
  friend auto operator<=>(const GroupKey&, const GroupKey&) = default;
};

// A point of a group with its readings as shown.
struct GroupPoint {
  std::size_t index = 0;         // into the analysed points
  std::int64_t hundredths = 0;   // voltmeter, hundredths of a volt
  std::int64_t thousandths = 0;  // microammeter, thousandths of a microampere
  std::int32_t position = 0;     // the slider's position
};

// Why a stopping voltage is unknown.
enum class StoppingUnknown {
  None,         // it is known
  NoCurrent,    // no point of the group shows a current
  NoZeroBelow,  // no point without current lies below the first with one
};

// The stopping voltage U0 of a group, as the meters let it be known: the
// interval that surely holds it. With U1 the lowest shown voltage with a
// non-zero current and Uz the highest shown voltage below U1 with zero
// current (at U1's own shown voltage, a point further left on the slider is
// below it), U0 lies in (lowerVolts, upperVolts):
// - a current flows only above the cut-off voltage -U0, and the voltage
//   shown as U1 is at most half a digit above it, so U0 > -U1 - 0,005 V;
// - a reading of zero means a current below the microammeter's last digit
//   m = 0,001 uA, which flows up to a little above the cut-off: the current
//   rises from 0 at -U0 to the saturation current Is at half the work
//   function, (E - U0) / 2, so it reads 0 up to
//   -U0 + m (E + U0) / (2 Is), E the photon energy; the voltage shown as Uz
//   is at least half a digit below its true value, so
//   U0 < (-Uz + 0,005 V + k E) / (1 - k) with k = m / (2 Is).
// Unknown when U1 or Uz is missing.
struct StoppingVoltage {
  bool known = false;
  double lowerVolts = 0.0;                          // V, exclusive
  double upperVolts = 0.0;                          // V, exclusive
  std::int64_t zeroHundredths = 0;                  // Uz, hundredths of a volt
  std::int64_t currentHundredths = 0;               // U1, hundredths of a volt
  StoppingUnknown unknown = StoppingUnknown::None;  // why it is unknown
};

// The middle of a stopping voltage's interval, V: the value the tables, the
// plots and the fit give it.
double middleVolts(const StoppingVoltage& stopping);

// The electron's maximal speed from the stopping voltage, v = sqrt(2eU0/m).
struct ElectronSpeed {
  bool known = false;
  double metresPerSecond = 0.0;
};

// One current-voltage group and what follows from it.
struct CurveGroup {
  GroupKey key;
  std::vector<GroupPoint> points;            // by shown voltage, slider place, number
  std::int64_t photonEnergyThousandths = 0;  // the photon-energy box, eV/1000
  std::int64_t saturationThousandths = 0;    // the largest current shown
  // The lowest voltage whose current is within the microammeter's last digit
  // of the largest: where the curve reaches saturation as the meter can tell.
  std::int64_t saturationHundredths = 0;
  StoppingVoltage stopping;
  ElectronSpeed speed;
  // What the journal says of the group beyond its points (analyseJournal):
  // its series' cathode when that is a named metal, and whether the student
  // left its stopping voltage out of the fit of table 1-2.
  std::optional<model::Metal> cathode;
  bool outOfFit = false;
};

// Every group of a list of points, ordered by series, intensity, frequency.
// Only points with the light on join a group: with the light off a zero
// current says nothing of the stopping voltage.
struct Analysis {
  std::vector<CurveGroup> groups;
  std::optional<std::size_t> latest;  // the group of the highest-numbered point
};

Analysis analyse(const std::vector<Point>& points);

// The stopping voltage of the points of the group `key`, ordered by shown
// voltage, then by slider place.
StoppingVoltage stoppingVoltageOf(const GroupKey& key, const std::vector<GroupPoint>& points);

// The maximal speed for a stopping voltage of `volts`, m/s.
double maximalSpeed(double volts);

// The speed for a stopping voltage's middle: unknown when the stopping
// voltage is, or when its middle is below 0.
ElectronSpeed speedOf(const StoppingVoltage& stopping);

// Why a threshold is unknown.
enum class ThresholdUnknown {
  None,         // it is known
  NoCurrent,    // no point of the series shows a current
  NoZeroBelow,  // no point below the lowest frequency with a current proves it lies below
};

// The threshold frequency of a series, bracketed by its points. A current at
// any voltage means the photon energy reaches the work function W, so the
// threshold lies at or below that frequency. A zero current at a frequency
// with photon energy E proves E < W when, had E reached W, a current would
// have shown there: then the cut-off voltage W - E is at most 0, and at a
// voltage V > 0 the current is at least Is V / E (its rise from the cut-off
// to saturation spans E - W/2 < E volts), which the microammeter shows from
// V >= m E / Is (m = 0,001 uA its last digit, Is the saturation current). A
// zero shown at U (hundredths) proves it when U - 0,005 V >= m E / Is.
struct Threshold {
  bool known = false;
  std::int32_t frequency = 0;                // THz, the lowest with a current (0 when none)
  std::int64_t photonEnergyThousandths = 0;  // at `frequency`, eV/1000
  std::int32_t zeroFrequency = 0;            // THz, the highest below it proven without current
  std::int64_t zeroHundredths = 0;           // the voltage shown by that proof
  ThresholdUnknown unknown = ThresholdUnknown::None;  // why it is unknown
};

// The threshold of `series` from all its points, whatever their intensity:
// the threshold is the cathode's, not the light's.
Threshold thresholdOf(const Analysis& analysis, std::int32_t series);

}  // namespace journal
