// SPDX-License-Identifier: GPL-3.0-or-later
// The check's rows: the journal's series, their sealed records opened and
// matched with the journal, the fit of table 1-2, and the copies by run.
#include "teacher/teacher_check.h"

#include <bit>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <unordered_map>

#include "journal/curve_analysis.h"
#include "journal/journal_analysis.h"
#include "model/bench_readings.h"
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

// The record, when it opens and names the journal's run, series and seed.
std::optional<WorkFunctionRecord> trueRecord(const SealedInJournal& sealed, const SecretKey& key) {
  OpenedRecord opened = openRecord(sealed.event->sealed, key);
  if (!opened.record || opened.record->run != sealed.event->run ||
      opened.record->series != sealed.event->series || opened.record->seed != sealed.runSeed)
    return std::nullopt;
  return std::move(opened.record);
}

bool sameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Whether the bench set as the point records gives its readings with the
// work function `w`: the law's values to the bit and the meters' shown units
// (the texts are the meters' own for those units unless the reader says
// otherwise).
bool benchGives(const journal::Point& p, double w) {
  const model::BenchReadings r = model::readingsFor(p.settings, w);
  return sameBits(r.photonEnergy, p.readings.photonEnergy) &&
         sameBits(r.voltage, p.readings.voltage) &&
         sameBits(r.photocurrent, p.readings.photocurrent) &&
         r.photonEnergyThousandths == p.readings.photonEnergyThousandths &&
         r.voltageHundredths == p.readings.voltageHundredths &&
         r.photocurrentThousandths == p.readings.photocurrentThousandths;
}

ReadingsProof proveReadings(const journal::JournalRead& read, std::int32_t series, double w) {
  const std::set<std::int64_t> otherTexts(read.pointsWithOtherTexts.begin(),
                                          read.pointsWithOtherTexts.end());
  ReadingsProof proof;
  for (const journal::Point& p : read.journal.points()) {
    if (p.series != series)
      continue;
    ++proof.checked;
    if (!benchGives(p, w) || otherTexts.contains(p.number)) {
      if (proof.disagreeing++ == 0)
        proof.first = p.number;
    }
  }
  return proof;
}

// The numbers of every point recorded, by series, and the points missing
// from the numbers 1 to the largest.
struct Recording {
  std::map<std::int32_t, std::set<std::int64_t>> recordedBySeries;
  std::int64_t missingNumbers = 0;
};

Recording recordingOf(const journal::Journal& journal) {
  Recording out;
  std::set<std::int64_t> all;
  for (const journal::Event& event : journal.events()) {
    if (const auto* r = std::get_if<journal::Recorded>(&event)) {
      out.recordedBySeries[r->point.series].insert(r->point.number);
      all.insert(r->point.number);
    }
  }
  if (!all.empty())
    out.missingNumbers = *all.rbegin() - static_cast<std::int64_t>(all.size());
  return out;
}

// The stopping voltages of table 1-2 of `series` at the intensity with the
// most of them, and that intensity.
std::vector<fit::StoppingPoint> stoppingPoints(const journal::Analysis& analysis,
                                               std::int32_t series, std::int32_t& intensity) {
  std::map<std::int32_t, std::vector<fit::StoppingPoint>> byIntensity;
  for (const journal::CurveGroup& g : analysis.groups) {
    if (g.key.series == series && g.stopping.known && !g.outOfFit)
      byIntensity[g.key.intensity].push_back(
          {static_cast<double>(g.key.frequency), g.stopping.lowerVolts, g.stopping.upperVolts});
  }
  std::vector<fit::StoppingPoint> best;
  intensity = 0;
  for (auto& [value, points] : byIntensity) {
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
  // Written so that a NaN misses every limit.
  row.misses.workFunctionSigmas =
      !(distance <= static_cast<long double>(t.sigmas) * f.workFunctionError);
  row.misses.workFunctionElectronVolts = !(distance <= static_cast<long double>(t.electronVolts));
  row.misses.planckPercent =
      !(std::fabs(static_cast<long double>(f.deviationPercent)) <= t.planckPercent);
  row.misses.readings = row.readings.disagreeing > 0;
  const bool chosen = row.origin && model::chosenByStudent(*row.origin) && !t.allowTyped;
  row.misses.named = chosen && *row.origin == model::WorkFunctionOrigin::kNamed;
  row.misses.typed = chosen && !row.misses.named;
  row.passed = !row.misses.any();
}

void checkJournal(std::size_t index, const journal::JournalRead& read, const SecretKey& key,
                  const CheckThresholds& thresholds, std::vector<CheckRow>& rows) {
  CheckRow whole;
  whole.journal = index;
  if (!read.ok) {
    whole.status = RowStatus::kUnreadable;
    rows.push_back(whole);
    return;
  }
  whole.student = read.journal.signature().student;
  whole.group = read.journal.signature().group;
  std::map<std::int32_t, std::int64_t> pointsBySeries;
  for (const journal::Point& p : read.journal.points())
    ++pointsBySeries[p.series];
  if (pointsBySeries.empty()) {
    rows.push_back(whole);
    return;
  }
  const std::map<std::int32_t, SealedInJournal> records = lastRecords(read);
  // The fit the student's table 1-2 shows: without the stopping voltages
  // the student left out of it.
  const journal::Analysis analysis = journal::analyseJournal(read.journal);
  const Recording recording = recordingOf(read.journal);
  whole.notes.torn = read.tornLastLine;
  whole.notes.missingNumbers = recording.missingNumbers;
  whole.notes.skippedLines = read.skippedLines;
  for (const auto& [series, count] : pointsBySeries) {
    CheckRow row = whole;
    row.series = series;
    row.points = count;
    for (const journal::CurveGroup& g : analysis.groups)
      row.notes.outOfFit += g.key.series == series && g.outOfFit && g.stopping.known ? 1 : 0;
    if (const auto recorded = recording.recordedBySeries.find(series);
        recorded != recording.recordedBySeries.end())
      row.notes.deletedPoints = static_cast<std::int64_t>(recorded->second.size()) - count;
    const auto record = records.find(series);
    if (record == records.end()) {
      row.status = RowStatus::kNoSealedRecord;
    } else if (const std::optional<WorkFunctionRecord> opened = trueRecord(record->second, key)) {
      row.trueWorkFunction = opened->workFunction;
      row.origin = opened->origin;
      row.readings = proveReadings(read, series, opened->workFunction);
      const std::vector<fit::StoppingPoint> points =
          stoppingPoints(analysis, series, row.intensity);
      const fit::PlanckOutcome outcome = fit::fitPlanck(points);
      row.status = RowStatus::kNoFit;
      if (outcome.fit)
        judge(row, *outcome.fit, thresholds);
    } else {
      row.status = RowStatus::kDamaged;
    }
    rows.push_back(row);
  }
}

// A recorded point as a key: its time, settings and readings, to the bit.
std::string pointKey(const journal::Point& p) {
  std::string key = p.time;
  const auto add = [&key](std::uint64_t value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
  };
  add(static_cast<std::uint32_t>(p.settings.intensity));
  add(static_cast<std::uint32_t>(p.settings.frequency));
  add(static_cast<std::uint32_t>(p.settings.sliderPosition));
  add(p.settings.lightOn ? 1 : 0);
  add(std::bit_cast<std::uint64_t>(p.readings.photonEnergy));
  add(std::bit_cast<std::uint64_t>(p.readings.voltage));
  add(std::bit_cast<std::uint64_t>(p.readings.photocurrent));
  add(static_cast<std::uint64_t>(p.readings.photonEnergyThousandths));
  add(static_cast<std::uint64_t>(p.readings.voltageHundredths));
  add(static_cast<std::uint64_t>(p.readings.photocurrentThousandths));
  return key;
}

// Flags the rows of every journal that shares a run's identifier, or a
// recorded point (every one it ever recorded, deleted ones too), with
// another journal.
void flagCopies(std::span<const journal::JournalRead> journals, std::vector<CheckRow>& rows) {
  std::map<std::string, std::set<std::size_t>> journalsOfRun;
  std::unordered_map<std::string, std::vector<std::size_t>> journalsOfPoint;
  for (std::size_t i = 0; i < journals.size(); ++i) {
    for (const journal::Event& event : journals[i].journal.events()) {
      if (const auto* sealed = std::get_if<journal::WorkFunctionSealed>(&event))
        journalsOfRun[sealed->run].insert(i);
      if (const auto* recorded = std::get_if<journal::Recorded>(&event)) {
        std::vector<std::size_t>& holders = journalsOfPoint[pointKey(recorded->point)];
        if (holders.empty() || holders.back() != i)
          holders.push_back(i);
      }
    }
  }
  std::map<std::size_t, std::map<std::size_t, CopyOf>> copies;
  for (const auto& [run, indices] : journalsOfRun) {
    for (const std::size_t i : indices) {
      for (const std::size_t j : indices) {
        if (i != j) {
          copies[i][j].journal = j;
          copies[i][j].sameRun = true;
        }
      }
    }
  }
  for (const auto& [point, holders] : journalsOfPoint) {
    for (const std::size_t i : holders) {
      for (const std::size_t j : holders) {
        if (i != j) {
          copies[i][j].journal = j;
          ++copies[i][j].sharedPoints;
        }
      }
    }
  }
  for (CheckRow& row : rows) {
    if (const auto it = copies.find(row.journal); it != copies.end()) {
      for (const auto& [other, copy] : it->second)
        row.copies.push_back(copy);
    }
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
