// SPDX-License-Identifier: GPL-3.0-or-later
// The journal's edits, their undo and redo, and the series counter, all
// applied through events.
#include "journal/journal.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <stdexcept>
#include <utility>

namespace journal {
namespace {

// Keeps the journal's state in step with its event list. The public edits build an event and hand
// it to apply, which also takes events read from a file; it picks the handler by the event's type
// and logs the event only if it was not refused. Handlers check before they change anything, so a
// refusal leaves the journal as it was. Changes to points and signature go through edit, which
// performs them and stacks them for undo; undo and redo replay the same Edit backwards or
// forwards.
template <typename... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <typename... F>
Overloaded(F...) -> Overloaded<F...>;

bool byNumber(const Point& a, const Point& b) {
  return a.number < b.number;
}

// The point numbered `number` in points ordered by number, or their end.
std::vector<Point>::const_iterator findNumber(const std::vector<Point>& points,
                                              std::int64_t number) {
  // The binary search gives the first number not below the wanted one, so a gap must be ruled out:
  // 4 sought in 1, 3, 5 lands on 5.
  const auto it = std::lower_bound(points.begin(), points.end(), number,
                                   [](const Point& p, std::int64_t n) { return p.number < n; });
  return it != points.end() && it->number == number ? it : points.end();
}

bool hasNumber(const std::vector<Point>& points, std::int64_t number) {
  return findNumber(points, number) != points.end();
}

// The line of `field` to write into: the one signatureText reads.
std::string& lineOf(Signature& signature, SignatureField field) {
  // The cast only takes off the const that signatureText put on; the signature itself came in as
  // non-const.
  return const_cast<std::string&>(signatureText(signature, field));
}

}  // namespace

const std::string& signatureText(const Signature& signature, SignatureField field) {
  switch (field) {
    case SignatureField::Group:
      return signature.group;
    case SignatureField::Conclusion:
      return signature.conclusion;
    case SignatureField::Student:
      break;
  }
  return signature.student;
}

bool Journal::sign(SignatureField field, std::string text) {
  if (signatureText(signature_, field) == text)
    return false;
  return !apply(SignatureChanged{field, std::move(text)}).refused();
}

// Both checks come before apply, whose refusal is not looked at here: the number is above
// lastNumber_ and series_ never falls below 1, so none is left to occur. The new point has the
// highest number and is therefore at the back. The reference lasts only until points_ next
// changes.
const Point& Journal::record(std::string time, const model::BenchSettings& settings,
                             const model::BenchReadings& readings) {
  if (!isJournalTime(time)) {
    throw std::invalid_argument("journal: not a local time with offset: " + time);
  }
  if (lastNumber_ == std::numeric_limits<std::int64_t>::max()) {
    throw NumbersExhausted(lastNumber_);
  }
  apply(Recorded{Point{lastNumber_ + 1, series_, std::move(time), settings, readings}});
  return points_.back();
}

bool Journal::remove(std::vector<std::int64_t> numbers) {
  // Brings the list into the strictly increasing, existing numbers that applyDeleted demands: 5,
  // 3, 5, 9 in a journal of points 1 to 6 becomes 3, 5.
  std::sort(numbers.begin(), numbers.end());
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  std::erase_if(numbers, [this](std::int64_t n) { return !hasNumber(points_, n); });
  return !numbers.empty() && !apply(Deleted{std::move(numbers)}).refused();
}

bool Journal::clear() {
  return !points_.empty() && !apply(Cleared{}).refused();
}

bool Journal::undo() {
  return canUndo() && !apply(Undone{}).refused();
}

bool Journal::redo() {
  return canRedo() && !apply(Redone{}).refused();
}

void Journal::startSeries() {
  apply(SeriesStarted{nextSeries()});
}

void Journal::continueRun(std::string programVersion, std::uint64_t seed) {
  apply(RunContinued{std::move(programVersion), seed, nextSeries()});
}

// Series 3 with a record gives 4, and asking again before a record still gives 4. At the largest
// value the series stays put instead of overflowing.
std::int32_t Journal::nextSeries() const {
  return seriesUsed_ && series_ < std::numeric_limits<std::int32_t>::max() ? series_ + 1 : series_;
}

void Journal::seal(std::string run, std::string sealed) {
  apply(WorkFunctionSealed{series_, std::move(run), std::move(sealed)});
}

void Journal::nameCathode(model::Metal metal) {
  apply(CathodeNamed{series_, metal});
}

bool Journal::leaveOutOfFit(const GroupKey& key, bool outOfFit) {
  return !apply(FitChoice{key, outOfFit}).refused();
}

Refusal Journal::apply(Event event) {
  Refusal reason = std::visit(Overloaded{
                                  [this](const Recorded& e) { return applyRecorded(e); },
                                  [this](const Deleted& e) { return applyDeleted(e); },
                                  [this](const Cleared&) { return applyCleared(); },
                                  [this](const Undone&) { return applyUndone(); },
                                  [this](const Redone&) { return applyRedone(); },
                                  [this](const SeriesStarted& e) { return applySeries(e.series); },
                                  [this](const RunContinued& e) { return applySeries(e.series); },
                                  [](const WorkFunctionSealed&) { return Refusal{}; },
                                  [this](const SignatureChanged& e) { return applySignature(e); },
                                  [this](const CathodeNamed& e) {
                                    cathodes_[e.series] = e.metal;
                                    return Refusal{};
                                  },
                                  [this](const FitChoice& e) { return applyFitChoice(e); },
                              },
                              event);
  if (!reason.refused()) {
    events_.push_back(std::move(event));
  }
  return reason;
}

Refusal Journal::applyRecorded(const Recorded& e) {
  const Point& p = e.point;
  if (p.number <= lastNumber_) {
    return {Refusal::Kind::NumberUsed, p.number, lastNumber_, {}};
  }
  if (p.series < 1) {
    return {Refusal::Kind::SeriesBelowOne, p.series, 0, {}};
  }
  if (!isJournalTime(p.time)) {
    return {Refusal::Kind::NotATime, 0, 0, p.time};
  }
  lastNumber_ = p.number;
  if (p.series >= series_) {
    series_ = p.series;
    seriesUsed_ = true;
  }
  edit(Edit{true, {p}, std::nullopt, std::nullopt});
  return {};
}

Refusal Journal::applyDeleted(const Deleted& e) {
  if (e.numbers.empty() || std::adjacent_find(e.numbers.begin(), e.numbers.end(),
                                              std::greater_equal<>()) != e.numbers.end()) {
    return {Refusal::Kind::DeletesOutOfOrder, 0, 0, {}};
  }
  Edit removed{false, {}, std::nullopt, std::nullopt};
  for (std::int64_t n : e.numbers) {
    const auto it = findNumber(points_, n);
    if (it == points_.end()) {
      return {Refusal::Kind::NoSuchPoint, n, 0, {}};
    }
    removed.points.push_back(*it);
  }
  edit(std::move(removed));
  return {};
}

Refusal Journal::applyCleared() {
  if (points_.empty()) {
    return {Refusal::Kind::AlreadyEmpty, 0, 0, {}};
  }
  edit(Edit{false, points_, std::nullopt, std::nullopt});
  return {};
}

Refusal Journal::applyUndone() {
  if (undo_.empty()) {
    return {Refusal::Kind::NothingToUndo, 0, 0, {}};
  }
  Edit e = std::move(undo_.back());
  undo_.pop_back();
  // Calls perform directly, because edit would clear the redo list this edit is about to join.
  perform(e, false);
  redo_.push_back(std::move(e));
  return {};
}

Refusal Journal::applyRedone() {
  if (redo_.empty()) {
    return {Refusal::Kind::NothingToRedo, 0, 0, {}};
  }
  Edit e = std::move(redo_.back());
  redo_.pop_back();
  perform(e, true);
  undo_.push_back(std::move(e));
  return {};
}

Refusal Journal::applySeries(std::int32_t series) {
  // An equal number must pass, since nextSeries returns the current series while it is unused or
  // at its largest value.
  if (series < series_) {
    return {Refusal::Kind::SeriesBelowCurrent, series, series_, {}};
  }
  series_ = series;
  seriesUsed_ = false;
  return {};
}

Refusal Journal::applySignature(const SignatureChanged& e) {
  const std::string& before = signatureText(signature_, e.field);
  if (before == e.text)
    return {Refusal::Kind::SignatureSame, 0, 0, {}};
  edit(Edit{true, {}, SignatureEdit{e.field, before, e.text}, std::nullopt});
  return {};
}

Refusal Journal::applyFitChoice(const FitChoice& e) {
  if (outOfFit_.contains(e.key) == e.outOfFit)
    return {Refusal::Kind::FitSame, e.outOfFit ? 1 : 0, 0, {}};
  edit(Edit{true, {}, std::nullopt, e});
  return {};
}

void Journal::perform(const Edit& e, bool forward) {
  if (e.fit) {
    // Forward the choice, backward its opposite: the state before it.
    if (e.fit->outOfFit == forward)
      outOfFit_.insert(e.fit->key);
    else
      outOfFit_.erase(e.fit->key);
  } else if (e.signature) {
    lineOf(signature_, e.signature->field) = forward ? e.signature->after : e.signature->before;
  } else if (e.adds == forward) {
    put(e.points);
  } else {
    take(e.points);
  }
}

void Journal::edit(Edit e) {
  perform(e, true);
  undo_.push_back(std::move(e));
  redo_.clear();
}

void Journal::put(const std::vector<Point>& points) {
  const auto middle = static_cast<std::ptrdiff_t>(points_.size());
  points_.insert(points_.end(), points.begin(), points.end());
  // Both runs are already sorted, so a merge is needed only if they overlap: putting 2, 3 back
  // into 1, 4 gives 1, 4, 2, 3 and then 1, 2, 3, 4. A fresh record skips it.
  if (middle > 0 && !points.empty() && points.front().number < points_[middle - 1].number) {
    std::inplace_merge(points_.begin(), points_.begin() + middle, points_.end(), byNumber);
  }
}

void Journal::take(const std::vector<Point>& points) {
  // hasNumber searches the edit's points by halving, so they must be in increasing number.
  std::erase_if(points_, [&points](const Point& p) { return hasNumber(points, p.number); });
}

Journal journalFromPoints(const std::vector<Point>& points) {
  Journal journal;
  for (const Point& p : points) {
    // Refusals are dropped, so points with a series below 1 or a bad time are left out too.
    // Numbers 1, 3, 2, 4 keep 1, 3, 4, each as an edit that can be undone.
    journal.apply(Recorded{p});
  }
  return journal;
}

}  // namespace journal
