// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's check of a class's journals: for every journal and series,
// the true work function from its sealed record, the student's h and A from
// the weighted fit of the stopping voltages (as under the 1-2 plot and in
// the report), how far they are off, and whether the work passes. Numbers
// only: the texts are made where they are shown.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "fit/planck_fit.h"
#include "journal_file/journal_file.h"
#include "teacher/teacher_keys.h"

namespace teacher {

// The verdict passes when |A - A_true| <= sigmas * sigma_A and
// |A - A_true| <= electronVolts, and |h - h_table| / h_table <= planckPercent.
// sigma_A is the error the meters' resolution leaves, and means what it
// says: the true value lies within it for about 4 in 5 of the best
// measurements a student can make, and beyond 2 sigma_A for 1 in 30 to 40
// of them, which a verdict must not fail; none lies beyond 3, the default.
struct CheckThresholds {
  double sigmas = 3.0;
  double electronVolts = 0.05;
  double planckPercent = 5.0;
};

enum class RowStatus {
  kVerdict,         // the row has its verdict
  kUnreadable,      // the journal could not be read (its JournalRead says why)
  kNoPoints,        // the journal holds no point
  kNoSealedRecord,  // no sealed record for this series (no key, a CSV import, 1.0.0)
  kDamaged,         // the record does not open with the key, was changed or moved
  kNoFit,           // too few stopping voltages for h and A
};

struct CheckRow {
  std::size_t journal = 0;  // the index of the journal among those checked
  std::int32_t series = 0;  // 0 for a row of the whole journal
  // The student and group as the journal's signature has them (empty when
  // the journal has none, or cannot be read).
  std::string student;
  std::string group;
  RowStatus status = RowStatus::kNoPoints;
  std::int64_t points = 0;              // the series' points
  std::int32_t intensity = 0;           // mW/m^2, of the table the fit is taken from
  double trueWorkFunction = 0.0;        // eV, set from kNoFit on
  fit::PlanckFit fit;                   // set for kVerdict
  double workFunctionDifference = 0.0;  // A - A_true, eV
  double workFunctionSigmas = 0.0;      // (A - A_true) / sigma_A
  double planckPercent = 0.0;           // (h - h_table) / h_table * 100
  double planckSigmas = 0.0;            // (h - h_table) / sigma_h
  bool passed = false;
  // The other journals checked that hold a sealed record of the same run
  // (by index): this journal and they are copies of one another.
  std::vector<std::size_t> sameRun;
};

// One row per journal and series, in the order of the journals and then of
// the series, each with the student and group of its journal's signature;
// copies flagged among all of `journals`.
//
// A series' work function is its last sealed record in the file. The record
// counts only when it opens with `key` and names the run, the series and
// the seed that the journal's line and the run it lies in (the header's, or
// the latest continuation's before it) name; otherwise it was changed, made
// for another key, or moved from another journal.
//
// h and A are fitted from the table 1-2 of the series at the intensity with
// the most stopping voltages (the lowest of equals), as its plot shows them.
std::vector<CheckRow> checkJournals(std::span<const journal::JournalRead> journals,
                                    const SecretKey& key, const CheckThresholds& thresholds);

// Every row has a verdict (for the check's exit status).
bool everyRowHasVerdict(const std::vector<CheckRow>& rows);

}  // namespace teacher
