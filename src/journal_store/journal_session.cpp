// SPDX-License-Identifier: GPL-3.0-or-later
// The journal's changes, each written to its file before the call returns,
// and the opening, import and export of files.
#include "journal_store/journal_session.h"

#include <QFileInfo>
#include <QSaveFile>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "app_info.h"
#include "journal_file/points_csv.h"
#include "journal_store/posix_file.h"
#include "texts/file_messages.h"
#include "texts/journal_command_texts.h"

namespace journal_store {

namespace {

// The local time with its UTC offset and no fraction of a second:
// "2026-12-22T10:15:03+03:00".
std::string nowText() {
  // Qt::ISODate writes no offset for a plain local time. Converting to the same moment with an
  // explicit offset makes toString() add it.
  const QDateTime now = QDateTime::currentDateTime();
  return now.toOffsetFromUtc(now.offsetFromUtc()).toString(Qt::ISODate).toStdString();
}

QString fromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QStringList fromUtf8(const std::vector<std::string>& texts) {
  QStringList list;
  for (const std::string& t : texts)
    list << fromUtf8(t);
  return list;
}

// "«name»: what" for an error about the file at `path`.
QString aboutFile(const QString& path, const QString& what) {
  return fromUtf8(
      texts::aboutFileText(QFileInfo(path).fileName().toStdString(), what.toStdString()));
}

// The view only borrows the bytes, so the array must outlive it and stay unchanged while it is in
// use.
std::string_view viewOf(const QByteArray& bytes) {
  return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

}  // namespace

// `folder` has been moved from by the time store_ is built, so store_ takes folder_, which is
// declared earlier and so initialised first. Nothing is written here; the store only remembers its
// names.
JournalSession::JournalSession(const texts::Lexicon& lexicon, std::uint64_t seed, QString folder,
                               const QDateTime& start, QObject* parent)
    : QObject(parent),
      lexicon_(lexicon),
      seed_(seed),
      folder_(std::move(folder)),
      header_{app_info::kVersion, seed},
      store_(folder_, JournalStore::baseName(start)) {}

// When the numbers have run out, this throws before anything is saved or announced. A file that
// cannot be written does not make it fail: the point stays in the journal and its number is still
// returned.
std::int64_t JournalSession::record(const model::BenchSettings& settings,
                                    const model::BenchReadings& readings) {
  std::int64_t number = 0;
  try {
    number = journal_.record(nowText(), settings, readings).number;
  } catch (const journal::NumbersExhausted& e) {
    // The error box says it in words.
    throw std::length_error(texts::numbersExhaustedText(lexicon_, e.lastNumber));
  }
  // changed() goes out in here, so a window that handles recorded() has already been told of the
  // new journal.
  changedAndSaved();
  emit recorded(number);
  return number;
}

// Saves without emitting changed(), as seal() does; the other changes go through
// changedAndSaved().
void JournalSession::startSeries() {
  journal_.startSeries();
  save();
}

void JournalSession::seal(std::string run, std::string sealed) {
  journal_.seal(std::move(run), std::move(sealed));
  save();
}

void JournalSession::nameCathode(model::Metal metal) {
  journal_.nameCathode(metal);
  changedAndSaved();
}

// The journal decides whether anything changes. On false there is no save and no signal, and the
// methods below that return bool follow the same pattern.
bool JournalSession::leaveOutOfFit(const journal::GroupKey& key, bool outOfFit) {
  if (!journal_.leaveOutOfFit(key, outOfFit))
    return false;
  changedAndSaved();
  return true;
}

bool JournalSession::remove(const std::vector<std::int64_t>& numbers) {
  if (!journal_.remove(numbers))
    return false;
  changedAndSaved();
  return true;
}

bool JournalSession::clear() {
  if (!journal_.clear())
    return false;
  changedAndSaved();
  return true;
}

bool JournalSession::undo() {
  if (!journal_.undo())
    return false;
  changedAndSaved();
  return true;
}

bool JournalSession::redo() {
  if (!journal_.redo())
    return false;
  changedAndSaved();
  return true;
}

bool JournalSession::sign(journal::SignatureField field, const std::string& text) {
  if (!journal_.sign(field, text))
    return false;
  changedAndSaved();
  return true;
}

// Both failures return before takeOver(), so the current journal and its file stay as they were.
LoadResult JournalSession::open(const QString& path) {
  QByteArray bytes;
  if (const int error = readWhole(path, bytes))
    return {false, aboutFile(path, errorText(error)), {}};
  journal::JournalRead read = journal::readJournal(lexicon_, viewOf(bytes));
  if (!read.ok)
    return {false, aboutFile(path, fromUtf8(read.error)), {}};
  // A file that ends in a whole line and replays every line is appended
  // to; any other is written again whole at the first save.
  const bool clean = read.warnings.empty() && bytes.endsWith('\n');
  // Counted before the journal is moved away, because the order in which a call's arguments are
  // evaluated is not fixed. Events that continueRun() adds later lie beyond this count, so the
  // store sees them as still to be written.
  const std::size_t events = read.journal.events().size();
  takeOver(
      std::move(read.journal), read.header,
      JournalStore::continuing(QFileInfo(path).absoluteFilePath(), events, bytes.size(), clean));
  return {true, {}, fromUtf8(read.warnings)};
}

LoadResult JournalSession::importCsv(const QString& path) {
  QByteArray bytes;
  if (const int error = readWhole(path, bytes))
    return {false, aboutFile(path, errorText(error)), {}};
  const journal::PointsCsvRead read = journal::readPointsCsv(lexicon_, viewOf(bytes));
  if (!read.ok)
    return {false, aboutFile(path, fromUtf8(read.error)), {}};
  // The imported points start a journal under this run's version and seed, in a file named by the
  // time of the import rather than of the run's start.
  takeOver(journal::journalFromPoints(read.points), {app_info::kVersion, seed_},
           JournalStore(folder_, JournalStore::baseName(QDateTime::currentDateTime())));
  return {true, {}, {}};
}

QString JournalSession::exportCsv(const QString& path, journal::CsvStyle style) const {
  const std::string text = journal::pointsCsv(journal_.points(), style);
  // QSaveFile writes to a temporary file and puts it in place only at commit(). If opening,
  // writing or committing fails, an earlier file at `path` keeps its contents.
  QSaveFile file(path);
  if (file.open(QIODevice::WriteOnly) &&
      file.write(text.data(), static_cast<qint64>(text.size())) ==
          static_cast<qint64>(text.size()) &&
      file.commit()) {
    return {};
  }
  return aboutFile(path, file.errorString());
}

void JournalSession::takeOver(journal::Journal journal, journal::JournalHeader header,
                              JournalStore store) {
  journal_ = std::move(journal);
  header_ = std::move(header);
  store_ = std::move(store);
  // The old error belonged to the previous file. If it stayed, a failure on the new file would not
  // count as a first one, and writeFailed() would not be emitted.
  writeError_.clear();
  // This run's work function is its own: its records go into a new series.
  journal_.continueRun(app_info::kVersion, seed_);
  // Saved before fileChanged(), because a new file's path is settled only when it is created: if
  // the name is taken, the store moves on to "-2".
  save();
  emit fileChanged(store_.path());
  emit changed();
}

void JournalSession::changedAndSaved() {
  save();
  emit changed();
}

// writeError_ doubles as the state: empty means the latest save succeeded. Two failures and then a
// success emit writeFailed() once, replace the text silently, and then emit writeRestored().
void JournalSession::save() {
  const int error = store_.save(header_, journal_);
  if (error == 0) {
    if (!writeError_.isEmpty()) {
      // Cleared before the signal, so that a slot asking for writeError() finds it empty.
      writeError_.clear();
      emit writeRestored(store_.path());
    }
    return;
  }
  // Must be read before the next line fills writeError_, or no failure would ever count as the
  // first.
  const bool first = writeError_.isEmpty();
  writeError_ = errorText(error);
  if (first)
    emit writeFailed(writeError_, store_.path());
}

}  // namespace journal_store
