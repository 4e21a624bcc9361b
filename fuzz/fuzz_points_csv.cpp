// SPDX-License-Identifier: GPL-3.0-or-later
// The libFuzzer target for the CSV import of the journal's points: any text
// is imported or refused without a crash or a hang, and a table it imports
// exports and imports again to the same points.
//
// What is compared: the import accepts what a spreadsheet may make of the
// table (rows in any order, LF or CR LF, no byte-order mark, quoted fields,
// blank lines, leading zeros, point decimals), so the input is not compared
// with the export. The points imported from the input are exported (table A)
// and A is imported again: the points must be the same, in the same order,
// doubles by their bits, and exporting them must give A again byte for byte.
// The imported points then go on as a journal, as the window does after an
// import: every point enters it, and its journal file reads back to the same
// points, also after one more record.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "journal_checks.h"
#include "journal_file/journal_file.h"
#include "journal_file/points_csv.h"
#include "texts/lexicon.h"

namespace {
// The bench's own language, whose texts the journal files keep.
const texts::Lexicon kRussian;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const journal::PointsCsvRead read = journal::readPointsCsv(kRussian, text);
  if (!read.ok) {
    fuzz::require(!read.error.empty() && read.points.empty());
    return 0;
  }
  fuzz::require(read.error.empty() && fuzz::inNumberOrder(read.points));

  const std::string exported = journal::pointsCsv(read.points);
  const journal::PointsCsvRead again = journal::readPointsCsv(kRussian, exported);
  fuzz::require(again.ok && again.error.empty());
  fuzz::require(fuzz::samePoints(again.points, read.points));
  fuzz::require(journal::pointsCsv(again.points) == exported);

  journal::Journal journal = journal::journalFromPoints(read.points);
  fuzz::require(fuzz::samePoints(journal.points(), read.points));
  fuzz::continueAndRecord(journal);
  const journal::JournalHeader header{"fuzz", 1};
  const journal::JournalRead file =
      journal::readJournal(kRussian, journal::journalText(header, journal));
  fuzz::require(file.ok && file.warnings.empty() && fuzz::sameJournal(file.journal, journal));
  return 0;
}
