// SPDX-License-Identifier: GPL-3.0-or-later
// The events of a measurement journal: everything that changes it, in the
// order it happened, as its file keeps them one per line.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "journal/curve_analysis.h"
#include "journal/journal_point.h"
#include "model/metals.h"

namespace journal {

// A point was recorded.
struct Recorded {
  Point point;
  friend bool operator==(const Recorded&, const Recorded&) = default;
};

// The points with these numbers, in increasing order, were deleted.
struct Deleted {
  std::vector<std::int64_t> numbers;
  friend bool operator==(const Deleted&, const Deleted&) = default;
};

// Every point was deleted.
struct Cleared {
  friend bool operator==(const Cleared&, const Cleared&) = default;
};

// The latest record, delete or clear not yet undone was undone.
struct Undone {
  friend bool operator==(const Undone&, const Undone&) = default;
};

// The latest undo was redone.
struct Redone {
  friend bool operator==(const Redone&, const Redone&) = default;
};

// The work function was changed through the dialog; later records go into
// `series`.
struct SeriesStarted {
  std::int32_t series = 1;
  friend bool operator==(const SeriesStarted&, const SeriesStarted&) = default;
};

// Another run of the program went on with this journal; its work function is
// its own, so its records go into `series`.
struct RunContinued {
  std::string programVersion;
  std::uint64_t seed = 0;
  std::int32_t series = 1;
  friend bool operator==(const RunContinued&, const RunContinued&) = default;
};

// The lines a student fills in to sign the report.
enum class SignatureField { Student, Group, Conclusion };

// What the student wrote in one line of the signature: the name ("Студент"),
// the group ("Группа") or the conclusion ("Вывод"). Undone and redone like
// an edit of the points.
struct SignatureChanged {
  SignatureField field = SignatureField::Student;
  std::string text;
  friend bool operator==(const SignatureChanged&, const SignatureChanged&) = default;
};

// The work function of `series` as a sealed box that only the teacher's
// secret key opens, made by the run named `run` (its random identifier, 32
// hexadecimal digits). The journal keeps both texts as they came and changes
// nothing else: the teacher's check reads and opens them.
struct WorkFunctionSealed {
  std::int32_t series = 1;
  std::string run;
  std::string sealed;
  friend bool operator==(const WorkFunctionSealed&, const WorkFunctionSealed&) = default;
};

// The cathode of `series` is a named metal, chosen in the work-function
// dialog with its tabulated work function (the series started with it).
struct CathodeNamed {
  std::int32_t series = 1;
  model::Metal metal = model::Metal::kCaesium;
  friend bool operator==(const CathodeNamed&, const CathodeNamed&) = default;
};

// The stopping voltage of the group `key` (a row of table 1-2) was left out
// of the fit (`outOfFit`), or brought back into it. The points stay in the
// journal and in every table; undone and redone like an edit of the points.
struct FitChoice {
  GroupKey key;
  bool outOfFit = true;
  friend bool operator==(const FitChoice&, const FitChoice&) = default;
};

using Event = std::variant<Recorded, Deleted, Cleared, Undone, Redone, SeriesStarted, RunContinued,
                           WorkFunctionSealed, SignatureChanged, CathodeNamed, FitChoice>;

}  // namespace journal
