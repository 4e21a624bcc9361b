// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the journal's lines and reading a whole file back into a journal.
//
// A line is a kind word, then tab-separated fields "key=value" in a fixed
// order; values are escaped so that no text breaks a line.
#include "journal_file/journal_file.h"

#include <charconv>
#include <limits>
#include <system_error>
#include <utility>

#include "journal/file_problem.h"
#include "journal_file/field_escape.h"
#include "journal_file/file_keywords.h"
#include "journal_file/file_numbers.h"
#include "texts/file_messages.h"
#include "texts/meter_texts.h"

namespace journal {
namespace {

// Turns a journal into lines of text and replays such text into a new journal. Writing goes
// through LineWriter, which escapes each value; reading cuts a line at its tabs in FieldCursor,
// whose fields are then asked for by key in the order they were written. A line that does not
// parse throws a LineError, which readEventLine and readJournal catch and turn into a warning or
// an error with the line's number. Writer and parser of a kind must therefore change together: the
// same keys, the same order, the same words.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
using namespace keywords;

// Held as 64-bit values so that a number read from a file is compared with them before it is
// narrowed.
constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();

// Builds one line: the kind, then "\tkey=value" per field, then "\n".
class LineWriter {
 public:
  explicit LineWriter(std::string_view kind) : line_(kind) {}
  LineWriter& text(std::string_view key, std::string_view value) {
    // Only the value is escaped; the kind and the key go out as they stand, so a keyword must hold
    // no tab or line feed.
    line_.append("\t").append(key).append("=").append(escapeField(value));
    return *this;
  }
  LineWriter& number(std::string_view key, std::int64_t value) {
    return text(key, std::to_string(value));
  }
  // The seed has its own method because number() takes a signed value, which cannot hold the upper
  // half of the 64-bit unsigned range.
  LineWriter& seed(std::uint64_t value) { return text(kSeedKey, std::to_string(value)); }
  // Moves the line out, so this is the last call on a writer.
  std::string done() { return std::move(line_.append("\n")); }

 private:
  std::string line_;
};

// The order of the fields is the one parsePoint takes them in. Each reading is stored twice: as
// the meter's text, made from the rounded units, and as the exact double, from which the same bits
// can be read back.
std::string recordLine(const Point& p) {
  return LineWriter(kRecordKind)
      .number(kNumberKey, p.number)
      .number(kSeriesKey, p.series)
      .text(kTimeKey, p.time)
      .number(kIntensityKey, p.settings.intensity)
      .number(kFrequencyKey, p.settings.frequency)
      .number(kSliderKey, p.settings.sliderPosition)
      .text(kLightKey, p.settings.lightOn ? kLightOn : kLightOff)
      .text(kEnergyTextKey, texts::storedPhotonEnergyText(p.readings.photonEnergyThousandths))
      .text(kVoltmeterKey, texts::storedVoltmeterText(p.readings.voltageHundredths))
      .text(kMicroammeterKey, texts::storedMicroammeterText(p.readings.photocurrentThousandths))
      .text(kEnergyKey, exactText(p.readings.photonEnergy))
      .text(kVoltageKey, exactText(p.readings.voltage))
      .text(kCurrentKey, exactText(p.readings.photocurrent))
      .done();
}

// Student leaves the switch for the final return, so every path gives a word that parseSignature
// can read.
std::string_view signatureLineName(SignatureField field) {
  switch (field) {
    case SignatureField::Group:
      return kGroupLine;
    case SignatureField::Conclusion:
      return kConclusionLine;
    case SignatureField::Student:
      break;
  }
  return kStudentLine;
}

// The index found in model::kMetals picks the word, so both arrays must keep the same order and
// length; parseCathode relies on the same pairing in the other direction. A metal that is not in
// the table gets the first word.
std::string_view metalWord(model::Metal metal) {
  for (std::size_t i = 0; i < model::kMetals.size(); ++i) {
    if (model::kMetals[i].metal == metal)
      return kMetalWords[i];
  }
  return kMetalWords.front();
}

// Joins with single spaces and none at the ends, as parseDeleted needs: 3 and 5 give "3 5".
std::string numbersText(const std::vector<std::int64_t>& numbers) {
  std::string out;
  for (std::int64_t n : numbers) {
    if (!out.empty()) {
      out += ' ';
    }
    out += std::to_string(n);
  }
  return out;
}

// A line that does not parse, and why.
struct LineError {
  FileProblem problem;
};

using Kind = FileProblem::Kind;

// Copies the field and the value into strings, so the error does not depend on the line's views.
// The numbers start at zero and the allowed words empty; callers that have them fill them in
// before throwing.
LineError problem(Kind kind, std::string_view field, std::string_view value = {}) {
  return LineError{FileProblem{kind, std::string(field), std::string(value), 0, 0, 0, {}}};
}

// The fields of one line, taken in order by their keys.
class FieldCursor {
 public:
  // Even an empty line gives one empty field, so kind() can take the front without a check. The
  // fields are views into the line, whose text must outlive the cursor.
  explicit FieldCursor(std::string_view line) {
    for (std::size_t start = 0;;) {
      const std::size_t tab = line.find('\t', start);
      fields_.push_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
      if (tab == std::string_view::npos) {
        break;
      }
      start = tab + 1;
    }
  }

  std::string_view kind() const { return fields_.front(); }

  // The next field's value, as written; it must have this key.
  std::string_view raw(std::string_view key) {
    if (next_ == fields_.size()) {
      throw problem(Kind::MissingField, key);
    }
    const std::string_view field = fields_[next_++];
    // The size test comes first because it makes key[size] a valid index into the field. The "="
    // right after the key keeps a longer key that merely begins with this one from matching; a
    // later "=" belongs to the value.
    if (field.size() <= key.size() || field.substr(0, key.size()) != key ||
        field[key.size()] != '=') {
      throw problem(Kind::WrongField, key, field);
    }
    return field.substr(key.size() + 1);
  }

  std::string text(std::string_view key) {
    const std::string_view value = raw(key);
    // Unescaping comes after the split at tabs, so an escaped tab in a value cannot be taken for a
    // field's end.
    auto unescaped = unescapeField(value);
    if (!unescaped) {
      throw problem(Kind::BadEscape, key, value);
    }
    return std::move(*unescaped);
  }

  std::int64_t integer(std::string_view key, std::int64_t min, std::int64_t max) {
    return integerIn(raw(key), key, min, max);
  }

  double real(std::string_view key) {
    const std::string_view value = raw(key);
    const auto parsed = parseExact(value);
    if (!parsed) {
      throw problem(Kind::NotANumber, key, value);
    }
    return *parsed;
  }

  // Called once a parser has taken its fields; a field left over makes the line an error instead
  // of being dropped silently.
  void finish() const {
    if (next_ < fields_.size()) {
      throw problem(Kind::ExtraField, {}, fields_[next_]);
    }
  }

  static std::int64_t integerIn(std::string_view value, std::string_view key, std::int64_t min,
                                std::int64_t max) {
    std::int64_t n = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
    // The end pointer must reach the value's end, so "12x" fails although from_chars reads 12 from
    // it. A number too big for 64 bits sets ec and is reported as no integer, not as out of range.
    if (value.empty() || ec != std::errc() || end != value.data() + value.size()) {
      throw problem(Kind::NotAnInteger, key, value);
    }
    if (n < min || n > max) {
      // The number and both bounds go along so that the message can name them.
      LineError e = problem(Kind::OutOfRange, key, value);
      e.problem.number = n;
      e.problem.low = min;
      e.problem.high = max;
      throw e;
    }
    return n;
  }

 private:
  std::vector<std::string_view> fields_;
  std::size_t next_ = 1;
};

// Parses as unsigned, so the whole 64-bit range is read back and a minus sign is refused.
std::uint64_t seedOf(std::string_view value) {
  std::uint64_t seed = 0;
  const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
  if (value.empty() || ec != std::errc() || end != value.data() + value.size()) {
    throw problem(Kind::NotASeed, kSeedKey, value);
  }
  return seed;
}

// The cast loses nothing: the upper bound is the 32-bit maximum, and `min` must not lie below the
// 32-bit minimum. Series numbers pass 1, while the settings take the full range.
std::int32_t int32Field(FieldCursor& c, std::string_view key, std::int64_t min = kInt32Min) {
  return static_cast<std::int32_t>(c.integer(key, min, kInt32Max));
}

// `ownTexts` says whether the meters' texts are the ones the meters show for
// the units read from them, as the program writes them.
Point parsePoint(FieldCursor& c, bool& ownTexts) {
  Point p;
  p.number = c.integer(kNumberKey, 1, kInt64Max);
  p.series = int32Field(c, kSeriesKey, 1);
  p.time = c.text(kTimeKey);
  if (!isJournalTime(p.time)) {
    // The time is checked after unescaping, and the error carries the unescaped text.
    throw problem(Kind::NotATime, kTimeKey, p.time);
  }
  p.settings.intensity = int32Field(c, kIntensityKey);
  p.settings.frequency = int32Field(c, kFrequencyKey);
  p.settings.sliderPosition = int32Field(c, kSliderKey);
  const std::string light = c.text(kLightKey);
  if (light != kLightOn && light != kLightOff) {
    LineError e = problem(Kind::NotALight, kLightKey, light);
    e.problem.allowed = {std::string(kLightOn), std::string(kLightOff)};
    throw e;
  }
  p.settings.lightOn = light == kLightOn;
  // The meters' texts as they were shown; the readings keep their numbers.
  const std::string photonEnergyText = c.text(kEnergyTextKey);
  const std::string voltmeterText = c.text(kVoltmeterKey);
  const std::string microammeterText = c.text(kMicroammeterKey);
  p.readings.photonEnergy = c.real(kEnergyKey);
  p.readings.voltage = c.real(kVoltageKey);
  p.readings.photocurrent = c.real(kCurrentKey);
  // Needs the exact values set above, because a text that is no meter's text takes its units from
  // them.
  setShownUnitsFromTexts(p.readings, photonEnergyText, voltmeterText, microammeterText);
  // Writes the texts anew from the units just set and compares them whole. A voltmeter text that
  // gives -214 must equal what storedVoltmeterText(-214) returns, so even a changed space makes
  // this false; the point is still read.
  ownTexts =
      photonEnergyText == texts::storedPhotonEnergyText(p.readings.photonEnergyThousandths) &&
      voltmeterText == texts::storedVoltmeterText(p.readings.voltageHundredths) &&
      microammeterText == texts::storedMicroammeterText(p.readings.photocurrentThousandths);
  return p;
}

Deleted parseDeleted(FieldCursor& c) {
  const std::string_view list = c.raw(kNumberKey);
  Deleted d;
  // For "3 5" the starts are 0 and 2, then 4, which is past the size 3 and ends the loop. The "<="
  // lets an empty piece through to integerIn, so an empty list, a doubled space or a space at the
  // end is an error.
  for (std::size_t start = 0; start <= list.size();) {
    const std::size_t space = std::min(list.find(' ', start), list.size());
    d.numbers.push_back(
        FieldCursor::integerIn(list.substr(start, space - start), kNumberKey, 1, kInt64Max));
    start = space + 1;
  }
  return d;
}

SignatureChanged parseSignature(FieldCursor& c) {
  SignatureChanged e;
  const std::string line = c.text(kLineKey);
  if (line == kStudentLine) {
    e.field = SignatureField::Student;
  } else if (line == kGroupLine) {
    e.field = SignatureField::Group;
  } else if (line == kConclusionLine) {
    e.field = SignatureField::Conclusion;
  } else {
    // This `e` is the error and hides the event of the same name until the block ends.
    LineError e = problem(Kind::NotOneOf, kLineKey, line);
    e.problem.allowed = {std::string(kStudentLine), std::string(kGroupLine),
                         std::string(kConclusionLine)};
    throw e;
  }
  e.text = c.text(kTextKey);
  return e;
}

CathodeNamed parseCathode(FieldCursor& c) {
  CathodeNamed e;
  e.series = int32Field(c, kSeriesKey, 1);
  const std::string word = c.text(kMetalKey);
  for (std::size_t i = 0; i < kMetalWords.size(); ++i) {
    if (word == kMetalWords[i]) {
      e.metal = model::kMetals[i].metal;
      return e;
    }
  }
  // Reached only when no word matched; the message then gets the whole list of metals.
  LineError error = problem(Kind::NotOneOf, kMetalKey, word);
  for (std::string_view w : kMetalWords)
    error.problem.allowed.emplace_back(w);
  throw error;
}

FitChoice parseFitChoice(FieldCursor& c) {
  FitChoice e;
  e.key.series = int32Field(c, kSeriesKey, 1);
  e.key.intensity = int32Field(c, kIntensityKey);
  e.key.frequency = int32Field(c, kFrequencyKey);
  const std::string inFit = c.text(kInFitKey);
  if (inFit != kYes && inFit != kNo) {
    LineError error = problem(Kind::NotOneOf, kInFitKey, inFit);
    error.problem.allowed = {std::string(kYes), std::string(kNo)};
    throw error;
  }
  // The file says whether the point is in the fit and the event says whether it is out, so "нет"
  // gives true; journalEventLine turns it back.
  e.outOfFit = inFit == kNo;
  return e;
}

Event parseEvent(std::string_view line, bool& ownTexts) {
  FieldCursor c(line);
  Event event;
  const std::string_view kind = c.kind();
  // Only a record carries meters' texts, so for the other kinds this stays true.
  ownTexts = true;
  if (kind == kRecordKind) {
    event = Recorded{parsePoint(c, ownTexts)};
  } else if (kind == kDeleteKind) {
    event = parseDeleted(c);
  } else if (kind == kClearKind) {
    event = Cleared{};
  } else if (kind == kUndoKind) {
    event = Undone{};
  } else if (kind == kRedoKind) {
    event = Redone{};
  } else if (kind == kSeriesKind) {
    event = SeriesStarted{int32Field(c, kSeriesKey, 1)};
  } else if (kind == kRunKind) {
    RunContinued run;
    run.programVersion = c.text(kProgramKey);
    run.seed = seedOf(c.raw(kSeedKey));
    run.series = int32Field(c, kSeriesKey, 1);
    event = std::move(run);
  } else if (kind == kSignatureKind) {
    event = parseSignature(c);
  } else if (kind == kCathodeKind) {
    event = parseCathode(c);
  } else if (kind == kFitKind) {
    event = parseFitChoice(c);
  } else if (kind == kSealedKind) {
    WorkFunctionSealed sealed;
    sealed.series = int32Field(c, kSeriesKey, 1);
    sealed.run = c.text(kRunIdKey);
    sealed.sealed = c.text(kSealedKey);
    event = std::move(sealed);
  } else {
    throw problem(Kind::UnknownKind, {}, kind);
  }
  // Runs for every kind, so "очистка" with a field after it is an error too.
  c.finish();
  return event;
}

JournalHeader parseHeader(std::string_view line) {
  FieldCursor c(line);
  if (c.kind() != kMagic) {
    throw problem(Kind::NotAJournal, {});
  }
  const std::int64_t format = c.integer(kFormatKey, 0, kInt64Max);
  // Checked before the remaining fields are read, so a file of another format is reported as such
  // and not as one with a missing or wrong field.
  if (format != kJournalFormat) {
    LineError e = problem(Kind::OtherFormat, kFormatKey);
    e.problem.number = format;
    e.problem.high = kJournalFormat;
    throw e;
  }
  JournalHeader header;
  header.programVersion = c.text(kProgramKey);
  header.seed = seedOf(c.raw(kSeedKey));
  c.finish();
  return header;
}

// Reads the event line `line` (number `lineNumber`) into `result`. `whole`
// says it ends in a line feed, `last` that only blank lines follow it.
// Returns false on an error, which `result.error` then holds.
bool readEventLine(const texts::Lexicon& lexicon, JournalRead& result, std::string_view line,
                   std::size_t lineNumber, bool whole, bool last) {
  // A line without its line feed is not even parsed: a cut-off number such as 12 out of 123 could
  // still look valid and change the journal.
  if (!whole) {
    result.warnings.push_back(texts::tornLineText(lexicon, lineNumber));
    result.tornLastLine = true;
    return true;
  }
  try {
    bool ownTexts = true;
    Event event = parseEvent(line, ownTexts);
    // Taken before the event is moved into the journal, since it is needed afterwards. 0 stands
    // for the kinds without a point and is never stored, because ownTexts is true for them.
    const std::int64_t number =
        std::holds_alternative<Recorded>(event) ? std::get<Recorded>(event).point.number : 0;
    const Refusal refusal = result.journal.apply(std::move(event));
    // A refused event is only a warning, wherever its line stands, and reading goes on. Its
    // meters' texts are not looked at, so pointsWithOtherTexts names only points the journal took.
    if (refusal.refused()) {
      result.warnings.push_back(texts::skippedLineText(lexicon, lineNumber, refusal));
      ++result.skippedLines;
    } else if (!ownTexts) {
      result.pointsWithOtherTexts.push_back(number);
    }
  } catch (const LineError& e) {
    // A bad line in the middle fails the whole file, since the events after it may build on the
    // one lost. At the end nothing depends on it, so it is skipped as torn.
    if (!last) {
      result.error = texts::journalLineErrorText(lexicon, lineNumber, e.problem);
      return false;
    }
    result.warnings.push_back(texts::unreadableLastLineText(lexicon, lineNumber, e.problem));
    result.tornLastLine = true;
  }
  return true;
}

// Starts from a fresh result, so a caller never sees the header or events read before the error.
JournalRead failure(std::string error) {
  JournalRead result;
  result.error = std::move(error);
  return result;
}

}  // namespace

std::string journalHeaderLine(const JournalHeader& header) {
  return LineWriter(kMagic)
      .number(kFormatKey, kJournalFormat)
      .text(kProgramKey, header.programVersion)
      .seed(header.seed)
      .done();
}

// Tries the kinds that have fields one by one; each branch writes the fields in the order
// parseEvent reads them.
std::string journalEventLine(const Event& event) {
  if (const auto* r = std::get_if<Recorded>(&event)) {
    return recordLine(r->point);
  }
  if (const auto* d = std::get_if<Deleted>(&event)) {
    return LineWriter(kDeleteKind).text(kNumberKey, numbersText(d->numbers)).done();
  }
  if (const auto* s = std::get_if<SeriesStarted>(&event)) {
    return LineWriter(kSeriesKind).number(kSeriesKey, s->series).done();
  }
  if (const auto* run = std::get_if<RunContinued>(&event)) {
    return LineWriter(kRunKind)
        .text(kProgramKey, run->programVersion)
        .seed(run->seed)
        .number(kSeriesKey, run->series)
        .done();
  }
  if (const auto* sealed = std::get_if<WorkFunctionSealed>(&event)) {
    return LineWriter(kSealedKind)
        .number(kSeriesKey, sealed->series)
        .text(kRunIdKey, sealed->run)
        .text(kSealedKey, sealed->sealed)
        .done();
  }
  if (const auto* cathode = std::get_if<CathodeNamed>(&event)) {
    return LineWriter(kCathodeKind)
        .number(kSeriesKey, cathode->series)
        .text(kMetalKey, metalWord(cathode->metal))
        .done();
  }
  if (const auto* fit = std::get_if<FitChoice>(&event)) {
    return LineWriter(kFitKind)
        .number(kSeriesKey, fit->key.series)
        .number(kIntensityKey, fit->key.intensity)
        .number(kFrequencyKey, fit->key.frequency)
        .text(kInFitKey, fit->outOfFit ? kNo : kYes)
        .done();
  }
  if (const auto* sign = std::get_if<SignatureChanged>(&event)) {
    return LineWriter(kSignatureKind)
        .text(kLineKey, signatureLineName(sign->field))
        .text(kTextKey, sign->text)
        .done();
  }
  // Whatever matched nothing above is written as a redo, so a new event type needs its own branch
  // before this point.
  const std::string_view kind = std::holds_alternative<Cleared>(event)  ? kClearKind
                                : std::holds_alternative<Undone>(event) ? kUndoKind
                                                                        : kRedoKind;
  return LineWriter(kind).done();
}

std::string journalText(const JournalHeader& header, const Journal& journal) {
  std::string text = journalHeaderLine(header);
  for (const Event& event : journal.events()) {
    text += journalEventLine(event);
  }
  return text;
}

JournalRead readJournal(const texts::Lexicon& lexicon, std::string_view text) {
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    text.remove_prefix(kByteOrderMark.size());
  }
  JournalRead result;
  // The first pass runs even on an empty text, so an empty file is reported as no journal instead
  // of being read as an empty one. Blank lines are skipped but still counted, which keeps the
  // numbers in messages equal to those in an editor.
  for (std::size_t lineNumber = 1; !text.empty() || lineNumber == 1; ++lineNumber) {
    const std::size_t end = text.find('\n');
    const bool whole = end != std::string_view::npos;
    std::string_view line = text.substr(0, end);
    // From here `text` holds only what follows the line, which the test for the last line below
    // depends on.
    text.remove_prefix(whole ? end + 1 : text.size());
    if (!line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
    }
    if (lineNumber == 1) {
      try {
        result.header = parseHeader(line);
      } catch (const LineError& e) {
        return failure(texts::journalLineErrorText(lexicon, 1, e.problem));
      }
      // Asked after parsing, so a text that is no journal at all gets that message and not the one
      // about a torn header.
      if (!whole) {
        return failure(texts::tornHeaderText(lexicon));
      }
    } else if (!line.empty() &&
               !readEventLine(lexicon, result, line, lineNumber, whole,
                              text.find_first_not_of("\r\n") == std::string_view::npos)) {
      return failure(std::move(result.error));
    }
  }
  // Set only here, after all lines went through; warnings do not prevent it.
  result.ok = true;
  return result;
}

}  // namespace journal
