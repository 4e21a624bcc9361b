// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's check of the best measurement a careful student can make on
// the bench: for every work function of the table, at 3, 5 and 8 frequencies
// and at a low, a middle and the highest intensity, the pair of slider places
// at each frequency that brackets the stopping voltage, recorded, sealed and
// checked with the default thresholds; and a measurement 0,1 eV off.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "class_journals.h"
#include "fit/planck_fit.h"
#include "journal/curve_analysis.h"
#include "journal/journal.h"
#include "journal_file/journal_file.h"
#include "lexicons.h"
#include "model/bench_readings.h"
#include "model/photoelectric.h"
#include "model/work_function.h"
#include "teacher/teacher_check.h"
#include "teacher/teacher_keys.h"

using test_support::kRussian;

namespace {

constexpr const char* kRun = "cccccccccccccccccccccccccccccccc";
constexpr std::uint64_t kSeed = 7;

bool showsCurrent(std::int32_t intensity, std::int32_t frequency, std::int32_t position, double w) {
  return model::readingsFor({intensity, frequency, position, true}, w).photocurrentThousandths != 0;
}

// The frequencies a careful student takes with the work function `w`: `n`
// of them, whole tens of THz, spread evenly from 50 THz above the lowest
// frequency with a current to the highest whose stopping voltage the
// rheostat still reaches (4,9 V, a margin below its 5 V) or 2000 THz.
std::vector<std::int32_t> frequenciesFor(double w, int n) {
  std::int32_t lowest = 300;
  while (!showsCurrent(500, lowest, 1040, w))
    ++lowest;
  const auto reach = static_cast<std::int32_t>((w + 4.9) / 0.00414);
  const std::int32_t from = (lowest + 50 + 9) / 10 * 10;
  const std::int32_t to = std::min<std::int32_t>(2000, reach / 10 * 10);
  std::vector<std::int32_t> frequencies;
  for (int i = 0; i < n; ++i)
    frequencies.push_back(
        from + static_cast<std::int32_t>(std::lround((to - from) / 10.0 * i / (n - 1))) * 10);
  return frequencies;
}

// Records at each frequency the last slider place without current and the
// first with one: the closest pair the bench can show on either side of the
// stopping voltage.
void recordBoundaryPairs(journal::Journal& j, double w, std::int32_t intensity,
                         const std::vector<std::int32_t>& frequencies) {
  for (const std::int32_t f : frequencies) {
    std::int32_t first = 1;
    while (!showsCurrent(intensity, f, first, w))
      ++first;
    ASSERT_FALSE(showsCurrent(intensity, f, first - 1, w)) << f;
    for (const std::int32_t position : {first - 1, first}) {
      const model::BenchSettings s{intensity, f, position, true};
      j.record(class_journals::kTime, s, model::readingsFor(s, w));
    }
  }
}

class HonestMeasurement : public testing::Test {
 protected:
  // The check's row of a journal whose series measured `measured` while its
  // sealed record holds `sealed`.
  teacher::CheckRow check(double sealed, double measured, std::int32_t intensity, int n) {
    journal::Journal j;
    class_journals::seal(j, pair_.publicKey, kRun, kSeed, sealed);
    recordBoundaryPairs(j, measured, intensity, frequenciesFor(measured, n));
    const std::vector<journal::JournalRead> reads{
        journal::readJournal(kRussian, journal::journalText({"1.1.0", kSeed}, j))};
    return teacher::checkJournals(reads, pair_.secretKey, {}).front();
  }

  teacher::KeyPair pair_ = teacher::makeKeyPair();
};

TEST_F(HonestMeasurement, EveryWorkFunctionOfTheTablePassesAtThreeFiveAndEightFrequencies) {
  double worstSigmas = 0.0;
  double worstElectronVolts = 0.0;
  double worstPercent = 0.0;
  for (const double w : model::kWorkFunctionTable) {
    for (const std::int32_t intensity : {50, 100, 500}) {
      for (const int n : {3, 5, 8}) {
        const teacher::CheckRow row = check(w, w, intensity, n);
        ASSERT_EQ(row.status, teacher::RowStatus::kVerdict) << w << " eV, " << n;
        EXPECT_EQ(row.fit.points, n);
        EXPECT_TRUE(row.passed) << w << " eV at " << n << " frequencies, " << intensity
                                << " mW/m²: A = " << row.fit.workFunction << " ± "
                                << row.fit.workFunctionError << " (" << row.workFunctionSigmas
                                << " σ), h off by " << row.planckPercent << " %";
        worstSigmas = std::max(worstSigmas, std::abs(row.workFunctionSigmas));
        worstElectronVolts = std::max(worstElectronVolts, std::abs(row.workFunctionDifference));
        worstPercent = std::max(worstPercent, std::abs(row.planckPercent));
      }
    }
  }
  RecordProperty("worst_sigmas", std::to_string(worstSigmas));
  RecordProperty("worst_electron_volts", std::to_string(worstElectronVolts));
  RecordProperty("worst_planck_percent", std::to_string(worstPercent));
}

// The fit of `w`'s best measurement as the check takes it: A - w over its
// standard error.
double sigmasOff(double w, std::int32_t intensity, int n) {
  journal::Journal j;
  recordBoundaryPairs(j, w, intensity, frequenciesFor(w, n));
  std::vector<fit::StoppingPoint> points;
  for (const journal::CurveGroup& g : journal::analyse(j.points()).groups)
    points.push_back(
        {static_cast<double>(g.key.frequency), g.stopping.lowerVolts, g.stopping.upperVolts});
  const fit::PlanckFit f = fit::fitPlanck(points).fit.value();
  return (f.workFunction - w) / f.workFunctionError;
}

// sigma means what it says: over the best measurements of 401 work
// functions spread over 1,5 to 5,5 eV (3 to 8 frequencies, 50 to 500
// mW/m^2 in turn), the true value lies within one sigma of A about as often
// as a normal error's 68 % (a little more: 78 %), and within two sigma about
// 95 % of the time (97 %). The resolution's errors are bounded: none lies
// beyond three. An even spread over each whole interval would claim too
// much error (89 % within one sigma); intervals of the shown voltages alone
// too little, and they miss the true value.
TEST_F(HonestMeasurement, TheErrorCoversTheTrueValueAsOftenAsItSays) {
  const std::int32_t intensities[] = {50, 100, 200, 500};
  int within1 = 0;
  int within2 = 0;
  int within3 = 0;
  int count = 0;
  for (int k = 0; k <= 400; ++k, ++count) {
    const double w = 1.5 + std::fmod(k * 0.6180339887498949, 1.0) * 4.0;
    const double z = std::abs(sigmasOff(w, intensities[k % 4], 3 + k % 6));
    within1 += z <= 1.0 ? 1 : 0;
    within2 += z <= 2.0 ? 1 : 0;
    within3 += z <= 3.0 ? 1 : 0;
  }
  const double one = static_cast<double>(within1) / count;
  const double two = static_cast<double>(within2) / count;
  RecordProperty("within_one_sigma", std::to_string(one));
  RecordProperty("within_two_sigma", std::to_string(two));
  EXPECT_GT(one, 0.62);
  EXPECT_LT(one, 0.85);
  EXPECT_GT(two, 0.93);
  EXPECT_EQ(within3, count);
}

// Readings of a bench whose work function is 0,1 eV above or below the
// sealed one fail, by the thresholds alone: the fit of their stopping
// voltages, as the check takes it, lies beyond 0,05 eV and 3 sigma of the
// sealed value. (A check that recomputes the readings from the sealed value
// refuses them before it judges the fit.)
TEST_F(HonestMeasurement, AMeasurementOffByATenthOfAnElectronVoltFails) {
  const teacher::CheckThresholds defaults;
  for (const double w : model::kWorkFunctionTable) {
    for (const double off : {-0.1, 0.1}) {
      EXPECT_FALSE(check(w, w + off, 100, 5).passed) << w << " eV measured as " << w + off;
      journal::Journal j;
      recordBoundaryPairs(j, w + off, 100, frequenciesFor(w + off, 5));
      std::vector<fit::StoppingPoint> points;
      for (const journal::CurveGroup& g : journal::analyse(j.points()).groups)
        points.push_back(
            {static_cast<double>(g.key.frequency), g.stopping.lowerVolts, g.stopping.upperVolts});
      const fit::PlanckFit f = fit::fitPlanck(points).fit.value();
      const double difference = f.workFunction - w;
      EXPECT_NEAR(difference, off, 0.04) << w << " eV";
      EXPECT_GT(std::abs(difference), defaults.electronVolts) << w << " eV";
      EXPECT_GT(std::abs(difference), defaults.sigmas * f.workFunctionError) << w << " eV";
    }
  }
}

}  // namespace
