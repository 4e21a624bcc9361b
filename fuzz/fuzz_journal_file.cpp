// SPDX-License-Identifier: GPL-3.0-or-later
// The libFuzzer target for the journal file's reader: any text is read or
// refused without a crash or a hang, and a text it reads writes back to the
// same journal.
//
// What is compared: the reader normalises what it accepts (a byte-order
// mark, CR LF, blank lines, leading zeros, lower-case escapes, skipped torn
// or inapplicable lines), so the input itself cannot be compared with what
// the writer makes of it. Instead the journal read from the input is written
// (text A), A is read again, and the second journal must equal the first
// point by point and event by event, doubles by their bits, with the same
// header, the same next series and the same undo and redo; A must read
// without a warning, and writing the second journal must give A again byte
// for byte (the writer is a function of the journal alone). Then the
// journal is continued as the window does after opening a file (another
// run, one record), and that too must write and read back the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "journal_checks.h"
#include "journal_file/journal_file.h"
#include "texts/lexicon.h"

namespace {
// The bench's own language, whose texts the journal files keep.
const texts::Lexicon kRussian;
}  // namespace

namespace {

using journal::JournalRead;

// Writes `journal`, reads it back, and checks that both agree; returns the
// journal read back.
journal::Journal writtenAndReadBack(const journal::JournalHeader& header,
                                    const journal::Journal& journal) {
  const std::string text = journal::journalText(header, journal);
  const JournalRead again = journal::readJournal(kRussian, text);
  fuzz::require(again.ok && again.error.empty() && again.warnings.empty());
  fuzz::require(again.header == header);
  fuzz::require(fuzz::sameJournal(again.journal, journal));
  fuzz::require(journal::journalText(again.header, again.journal) == text);
  return again.journal;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const JournalRead read = journal::readJournal(kRussian, text);
  if (!read.ok) {
    fuzz::require(!read.error.empty() && read.journal.events().empty());
    return 0;
  }
  fuzz::require(read.error.empty() && fuzz::inNumberOrder(read.journal.points()));

  journal::Journal continued = writtenAndReadBack(read.header, read.journal);
  fuzz::continueAndRecord(continued);
  writtenAndReadBack(read.header, continued);
  return 0;
}
