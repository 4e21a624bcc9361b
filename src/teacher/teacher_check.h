// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's check of a class's journals: for every journal and series,
// the true work function from its sealed record, the student's h and A from
// the weighted fit of the stopping voltages (as under the 1-2 plot and in
// the report), how far they are off, and whether the work passes. Numbers
// only: the texts are made where they are shown.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "fit/planck_fit.h"
#include "journal_file/journal_file.h"
#include "model/work_function_origin.h"
#include "teacher/teacher_keys.h"

namespace teacher {

// The verdict passes when |A - A_true| <= sigmas * sigma_A and
// |A - A_true| <= electronVolts, and |h - h_table| / h_table <= planckPercent,
// every recorded point of the series is one the bench gives with the sealed
// work function, and the student did not choose that work function (unless
// `allowTyped`: a value typed in the dialog, or a named metal's chosen
// there, then passes like a drawn one).
// sigma_A is the error the meters' resolution leaves, and means what it
// says: the true value lies within it for about 4 in 5 of the best
// measurements a student can make, and beyond 2 sigma_A for 1 in 30 to 40
// of them, which a verdict must not fail; none lies beyond 3, the default.
struct CheckThresholds {
  double sigmas = 3.0;
  double electronVolts = 0.05;
  double planckPercent = 5.0;
  bool allowTyped = false;
};

// What kept a row with its verdict from passing; none for a pass.
struct Misses {
  bool workFunctionSigmas = false;  // |A - A_true| > sigmas * sigma_A
  bool workFunctionElectronVolts = false;
  bool planckPercent = false;
  bool readings = false;  // a recorded point the bench cannot have given
  bool typed = false;     // a work function the student typed
  bool named = false;     // a named metal's work function, which the student chose
  bool any() const {
    return workFunctionSigmas || workFunctionElectronVolts || planckPercent || readings || typed ||
           named;
  }
  friend bool operator==(const Misses&, const Misses&) = default;
};

// The recorded points of a series recomputed from their settings and the
// sealed work function with the bench's own readings and meters' texts.
struct ReadingsProof {
  std::int64_t checked = 0;      // the series' points
  std::int64_t disagreeing = 0;  // the points the bench cannot have given
  std::int64_t first = 0;        // the number of the first of them, 0 when none
};

// What the file says of its own state, beyond its points: it was cut (its
// last line torn), points of the series were deleted (a delete, a clear or
// an undone record), numbers are missing from its records (lines taken out),
// or lines were skipped because they could not apply.
struct JournalNotes {
  bool torn = false;
  std::int64_t deletedPoints = 0;   // of the row's series
  std::int64_t missingNumbers = 0;  // of the whole journal
  std::int64_t skippedLines = 0;
  std::int64_t outOfFit = 0;  // stopping voltages of the row's series left out of the fit
  bool any() const {
    return torn || deletedPoints > 0 || missingNumbers > 0 || skippedLines > 0 || outOfFit > 0;
  }
};

// Another journal checked that is a copy of this one, or this one of it:
// they hold a sealed record of the same run, or recorded points alike in
// time, settings and readings.
struct CopyOf {
  std::size_t journal = 0;        // its index among those checked
  bool sameRun = false;           // a sealed record of the same run
  std::int64_t sharedPoints = 0;  // recorded points alike in both
  friend bool operator==(const CopyOf&, const CopyOf&) = default;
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
  // Where the sealed value came from (from kNoFit on); none for a record of
  // format 1 (version 1.1.0), which is judged as a drawn one.
  std::optional<model::WorkFunctionOrigin> origin;
  ReadingsProof readings;  // from kNoFit on
  bool passed = false;
  Misses misses;  // for kVerdict
  JournalNotes notes;
  // The other journals checked that this one is a copy of, or they of it,
  // by index.
  std::vector<CopyOf> copies;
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
// Every point of a series with a record is recomputed: model::readingsFor
// of its settings and the sealed work function must give its readings to
// the bit, and its meters' texts must be the meters' own for them.
//
// h and A are fitted from the table 1-2 of the series at the intensity with
// the most stopping voltages (the lowest of equals), as its plot shows them.
std::vector<CheckRow> checkJournals(std::span<const journal::JournalRead> journals,
                                    const SecretKey& key, const CheckThresholds& thresholds);

// Every row has a verdict (for the check's exit status).
bool everyRowHasVerdict(const std::vector<CheckRow>& rows);

}  // namespace teacher
