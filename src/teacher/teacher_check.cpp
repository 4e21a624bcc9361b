// SPDX-License-Identifier: GPL-3.0-or-later
// The check's rows: the journal's series, their sealed records opened and
// matched with the journal, the fit of table 1-2, and the copies by run.
#include "teacher/teacher_check.h"

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "journal/curve_analysis.h"
#include "teacher/sealed_record.h"

namespace teacher {
namespace {

// A sealed record as the journal holds it, with the seed of its run.
struct SealedInJournal {
  // Points into the events of the JournalRead it was found in, so it must not outlive that.
  const journal::WorkFunctionSealed* event = nullptr;
  std::uint64_t runSeed = 0;
};

// The last sealed record of every series, by series.
std::map<std::int32_t, SealedInJournal> lastRecords(const journal::JournalRead& read) {
  std::map<std::int32_t, SealedInJournal> records;
  // The seed in force while walking the events in file order. With header seed 7, a continuation
  // with seed 9 and then a sealed record, the record is stored with 9.
  std::uint64_t seed = read.header.seed;
  for (const journal::Event& event : read.journal.events()) {
    if (const auto* run = std::get_if<journal::RunContinued>(&event))
      seed = run->seed;
    if (const auto* sealed = std::get_if<journal::WorkFunctionSealed>(&event))
      records[sealed->series] = {sealed, seed};
  }
  return records;
}

// Opening is not enough: the run, series and seed inside the box must match what the journal says
// outside it. Any mismatch gives nothing, which the caller reports as kDamaged.
std::optional<double> trueWorkFunction(const SealedInJournal& sealed, const SecretKey& key) {
  const OpenedRecord opened = openRecord(sealed.event->sealed, key);
  if (!opened.record || opened.record->run != sealed.event->run ||
      opened.record->series != sealed.event->series || opened.record->seed != sealed.runSeed)
    return std::nullopt;
  return opened.record->workFunction;
}

// The stopping voltages of table 1-2 of `series` at the intensity with the
// most of them, and that intensity.
std::vector<fit::StoppingPoint> stoppingPoints(const journal::Analysis& analysis,
                                               std::int32_t series, std::int32_t& intensity) {
  std::map<std::int32_t, std::vector<fit::StoppingPoint>> byIntensity;
  for (const journal::CurveGroup& g : analysis.groups) {
    // Groups without a known stopping voltage are left out, so they don't count when intensities
    // are compared.
    if (g.key.series == series && g.stopping.known)
      byIntensity[g.key.intensity].push_back(
          {static_cast<double>(g.key.frequency), g.stopping.lowerVolts, g.stopping.upperVolts});
  }
  std::vector<fit::StoppingPoint> best;
  intensity = 0;
  for (auto& [value, points] : byIntensity) {
    // The map runs from the lowest intensity up, and the strict comparison keeps the first of
    // equals: with 3, 4 and 4 points at 10, 20 and 30, the choice is 20. Without any points the
    // intensity stays 0.
    if (points.size() > best.size()) {
      best = std::move(points);
      intensity = value;
    }
  }
  return best;
}

// Distance in units of the error: 0.03 over 0.02 is 1.5. With an error of zero, no distance gives
// 0 and any other gives an infinity of the same sign, which the table shows as such.
double over(long double value, long double error) {
  if (error > 0.0L)
    return static_cast<double>(value / error);
  return value == 0.0L ? 0.0 : std::copysign(HUGE_VAL, static_cast<double>(value));
}

// Needs row.trueWorkFunction set beforehand. It replaces the kNoFit status the caller put there.
void judge(CheckRow& row, const fit::PlanckFit& f, const CheckThresholds& t) {
  row.status = RowStatus::kVerdict;
  row.fit = f;
  const long double difference =
      static_cast<long double>(f.workFunction) - static_cast<long double>(row.trueWorkFunction);
  row.workFunctionDifference = static_cast<double>(difference);
  row.workFunctionSigmas = over(difference, f.workFunctionError);
  row.planckPercent = f.deviationPercent;
  row.planckSigmas = over(static_cast<long double>(f.planck) - fit::kPlanckConstant, f.planckError);
  const long double distance = std::fabs(difference);
  // All three limits must hold, and a value exactly on a limit passes. With the default
  // thresholds, a distance of 0.04 eV and an error of 0.015 eV fail: 0.04 is within 0.05 but
  // beyond 2 * 0.015. Multiplying by the error instead of dividing needs no special case for an
  // error of zero.
  row.passed = distance <= static_cast<long double>(t.sigmas) * f.workFunctionError &&
               distance <= static_cast<long double>(t.electronVolts) &&
               std::fabs(static_cast<long double>(f.deviationPercent)) <= t.planckPercent;
}

void checkJournal(std::size_t index, const journal::JournalRead& read, const SecretKey& key,
                  const CheckThresholds& thresholds, std::vector<CheckRow>& rows) {
  // The template for the journal's rows: it is pushed as it is when there are no series to list,
  // and copied for each series otherwise.
  CheckRow whole;
  whole.journal = index;
  if (!read.ok) {
    whole.status = RowStatus::kUnreadable;
    rows.push_back(whole);
    return;
  }
  whole.student = read.journal.signature().student;
  whole.group = read.journal.signature().group;
  // An ordered map, so the rows come out by ascending series. Series are taken from the points; a
  // sealed record for a series without points makes no row.
  std::map<std::int32_t, std::int64_t> pointsBySeries;
  for (const journal::Point& p : read.journal.points())
    ++pointsBySeries[p.series];
  // The status is still the default kNoPoints.
  if (pointsBySeries.empty()) {
    rows.push_back(whole);
    return;
  }
  const std::map<std::int32_t, SealedInJournal> records = lastRecords(read);
  const journal::Analysis analysis = journal::analyse(read.journal.points());
  for (const auto& [series, count] : pointsBySeries) {
    CheckRow row = whole;
    row.series = series;
    row.points = count;
    const auto record = records.find(series);
    if (record == records.end()) {
      row.status = RowStatus::kNoSealedRecord;
    } else if (const std::optional<double> value = trueWorkFunction(record->second, key)) {
      row.trueWorkFunction = *value;
      const std::vector<fit::StoppingPoint> points =
          stoppingPoints(analysis, series, row.intensity);
      const fit::PlanckOutcome outcome = fit::fitPlanck(points);
      // Holds unless the fit succeeds; the true value is already in the row, so it can be shown
      // without a fit.
      row.status = RowStatus::kNoFit;
      if (outcome.fit)
        judge(row, *outcome.fit, thresholds);
    } else {
      row.status = RowStatus::kDamaged;
    }
    rows.push_back(row);
  }
}

// Flags the rows of every journal that shares a run's identifier with
// another journal.
void flagCopies(std::span<const journal::JournalRead> journals, std::vector<CheckRow>& rows) {
  // Uses every sealed record, not just the last of its series, and the run named outside the box,
  // so no key is needed. The set counts a journal once however often it repeats a run.
  std::map<std::string, std::set<std::size_t>> journalsOfRun;
  for (std::size_t i = 0; i < journals.size(); ++i) {
    for (const journal::Event& event : journals[i].journal.events()) {
      if (const auto* sealed = std::get_if<journal::WorkFunctionSealed>(&event))
        journalsOfRun[sealed->run].insert(i);
    }
  }
  // Sharing is not passed on: if journals 0 and 2 share one run and 2 and 5 another, then 0 lists
  // 2, 5 lists 2, and 2 lists 0 and 5.
  std::map<std::size_t, std::set<std::size_t>> others;
  for (const auto& [run, indices] : journalsOfRun) {
    for (const std::size_t i : indices) {
      for (const std::size_t j : indices) {
        if (i != j)
          others[i].insert(j);
      }
    }
  }
  for (CheckRow& row : rows) {
    if (const auto it = others.find(row.journal); it != others.end())
      row.sameRun.assign(it->second.begin(), it->second.end());
  }
}

}  // namespace

std::vector<CheckRow> checkJournals(std::span<const journal::JournalRead> journals,
                                    const SecretKey& key, const CheckThresholds& thresholds) {
  std::vector<CheckRow> rows;
  for (std::size_t i = 0; i < journals.size(); ++i)
    checkJournal(i, journals[i], key, thresholds, rows);
  // Has to follow the loop, since it fills in rows that already exist.
  flagCopies(journals, rows);
  return rows;
}

// A failed verdict counts as a verdict, and an empty list gives true.
bool everyRowHasVerdict(const std::vector<CheckRow>& rows) {
  for (const CheckRow& row : rows) {
    if (row.status != RowStatus::kVerdict)
      return false;
  }
  return true;
}

}  // namespace teacher
