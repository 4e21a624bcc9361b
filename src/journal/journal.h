// SPDX-License-Identifier: GPL-3.0-or-later
// The measurement journal: the recorded points in order, their series, and
// the undo and redo of every record, delete and clear, kept as a list of
// events that its file replays.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "journal/curve_analysis.h"
#include "journal/journal_events.h"
#include "journal/journal_point.h"
#include "model/bench_readings.h"
#include "model/metals.h"

namespace journal {

// The report's signature as the student wrote it: empty lines until then.
struct Signature {
  std::string student;
  std::string group;
  std::string conclusion;
  friend bool operator==(const Signature&, const Signature&) = default;
};

// The text of one line of `signature`.
const std::string& signatureText(const Signature& signature, SignatureField field);

// Why an event read from a file cannot apply to a journal.
struct Refusal {
  enum class Kind {
    None,                // it applied
    NumberUsed,          // a record's number `number` is at most the last used, `last`
    SeriesBelowOne,      // a record's series `number` is below 1
    NotATime,            // a record's time `time` is no journal time
    DeletesOutOfOrder,   // the numbers to delete do not increase
    NoSuchPoint,         // no point has number `number` to delete
    AlreadyEmpty,        // a clear of an empty journal
    NothingToUndo,       // an undo with nothing to undo
    NothingToRedo,       // a redo with nothing to redo
    SeriesBelowCurrent,  // a new series `number` below the current one, `last`
    SignatureSame,       // a line of the signature set to the text it holds
    FitSame,             // a stopping voltage left out (`number` 1) or brought back (0) as it was
  };
  Kind kind = Kind::None;
  std::int64_t number = 0;
  std::int64_t last = 0;
  std::string time;

  bool refused() const { return kind != Kind::None; }
  friend bool operator==(const Refusal&, const Refusal&) = default;
};

// A record after the largest number a journal can hold, `lastNumber`.
struct NumbersExhausted : std::length_error {
  explicit NumbersExhausted(std::int64_t last)
      : std::length_error("journal: every point number is used"), lastNumber(last) {}
  std::int64_t lastNumber;
};

// Every change goes through one event that `events()` then holds, so the
// window writes exactly what changed and a file replays to the same journal.
//
// Series: the shell calls `startSeries()` at every change of the work
// function through the dialog. A series start is no edit of the points: it is
// not undone, does not clear the redo list, and a series that has no record
// yet (not even an undone one) goes on, so no series number is left empty.
// The largest series number (from a file) goes on for every later series.
class Journal {
 public:
  // The points, in increasing number (the order of recording).
  const std::vector<Point>& points() const { return points_; }
  // Every event applied, in order.
  const std::vector<Event>& events() const { return events_; }
  // The student's name, group and conclusion.
  const Signature& signature() const { return signature_; }
  // The series the next record goes into.
  std::int32_t series() const { return series_; }
  // The series whose cathode is a named metal, with the metal.
  const std::map<std::int32_t, model::Metal>& cathodes() const { return cathodes_; }
  // The groups (rows of table 1-2) whose stopping voltage is left out of
  // the fit.
  const std::set<GroupKey>& outOfFit() const { return outOfFit_; }
  bool canUndo() const { return !undo_.empty(); }
  bool canRedo() const { return !redo_.empty(); }

  // Records a point of the current series, numbered after every number used
  // so far, and returns it. `time` must pass isJournalTime (otherwise
  // std::invalid_argument, and nothing changes). A journal read from a file
  // may already have used the largest number: then NumbersExhausted, and
  // nothing changes.
  const Point& record(std::string time, const model::BenchSettings& settings,
                      const model::BenchReadings& readings);
  // Deletes the points with these numbers, in any order; numbers that no
  // point has are ignored. False, and no event, when none is left to delete.
  bool remove(std::vector<std::int64_t> numbers);
  // Deletes every point; false, and no event, when there is none.
  bool clear();
  // Writes `text` into one line of the signature, as an edit that undo takes
  // back; false, and no event, when the line already says it.
  bool sign(SignatureField field, std::string text);
  // Undoes the latest record, delete, clear or signature not yet undone;
  // false when none.
  bool undo();
  // Redoes the latest undo; false when none (a record, delete or clear after
  // an undo drops what could be redone).
  bool redo();
  // The work function changed: later records go into a new series.
  void startSeries();
  // Another run goes on with this journal, with a work function of its own:
  // later records go into a new series. `programVersion` and `seed` name it.
  void continueRun(std::string programVersion, std::uint64_t seed);
  // Keeps a sealed work function of the current series made by the run
  // `run`; the points and the series stay as they are.
  void seal(std::string run, std::string sealed);
  // The cathode of the current series is `metal` (after its series start).
  void nameCathode(model::Metal metal);
  // Leaves the stopping voltage of the group `key` out of the fit, or
  // brings it back, as an edit that undo takes back; false, and no event,
  // when it is so already.
  bool leaveOutOfFit(const GroupKey& key, bool outOfFit);

  // Applies one event as read from a file. Returns a refusal of kind None
  // when it was applied, otherwise why it cannot be and was skipped, e.g. an
  // undo with nothing to undo, or a record of a number already used.
  Refusal apply(Event event);

  friend bool operator==(const Journal&, const Journal&) = default;

 private:
  // A line of the signature before and after an edit.
  struct SignatureEdit {
    SignatureField field = SignatureField::Student;
    std::string before;
    std::string after;
    friend bool operator==(const SignatureEdit&, const SignatureEdit&) = default;
  };
  // One undoable edit: the points it added or the points it removed, or a
  // line of the signature it rewrote, or a stopping voltage it left out of
  // the fit or brought back.
  struct Edit {
    bool adds = true;
    std::vector<Point> points;  // in increasing number
    std::optional<SignatureEdit> signature;
    std::optional<FitChoice> fit;
    friend bool operator==(const Edit&, const Edit&) = default;
  };

  Refusal applyRecorded(const Recorded& e);
  Refusal applyDeleted(const Deleted& e);
  Refusal applyCleared();
  Refusal applyUndone();
  Refusal applyRedone();
  Refusal applySeries(std::int32_t series);
  Refusal applySignature(const SignatureChanged& e);
  Refusal applyFitChoice(const FitChoice& e);
  void perform(const Edit& e, bool forward);
  std::int32_t nextSeries() const;
  void edit(Edit e);
  void put(const std::vector<Point>& points);
  void take(const std::vector<Point>& points);

  std::vector<Point> points_;
  Signature signature_;
  std::map<std::int32_t, model::Metal> cathodes_;
  std::set<GroupKey> outOfFit_;
  std::vector<Event> events_;
  std::vector<Edit> undo_;
  std::vector<Edit> redo_;
  std::int64_t lastNumber_ = 0;  // the highest number ever recorded
  std::int32_t series_ = 1;
  bool seriesUsed_ = false;  // a point was recorded into series_
};

// A journal of these points as if they had been recorded in increasing
// number (points of an imported table). Points whose number is not above
// every earlier one are left out.
Journal journalFromPoints(const std::vector<Point>& points);

}  // namespace journal
