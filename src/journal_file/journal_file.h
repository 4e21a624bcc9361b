// SPDX-License-Identifier: GPL-3.0-or-later
// The journal's file as text: a header line, then one line per event, UTF-8
// and readable by a person; the writer of each line and the reader of a whole
// file, which replays the events into a journal.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "journal/journal.h"
#include "journal/journal_events.h"
#include "texts/lexicon.h"

namespace journal {

// The version of the file's format that this program writes and reads.
inline constexpr int kJournalFormat = 1;

// What the header line names besides the format: the program that began the
// file and the seed of its random generator.
struct JournalHeader {
  std::string programVersion;
  std::uint64_t seed = 0;
  friend bool operator==(const JournalHeader&, const JournalHeader&) = default;
};

// The header line, ending in a line feed.
std::string journalHeaderLine(const JournalHeader& header);

// The line of one event, ending in a line feed. A record carries the meters'
// texts as shown and every number exactly, so reading gives the same bits.
std::string journalEventLine(const Event& event);

// A whole file: the header line and the line of every event of `journal`.
std::string journalText(const JournalHeader& header, const Journal& journal);

// What reading a file gives. On an error nothing else is set.
struct JournalRead {
  bool ok = false;
  std::string error;  // "строка 3: …" (from src/texts; the caller adds the file's name)
  JournalHeader header;
  Journal journal;
  std::vector<std::string> warnings;  // lines skipped, and why (in the lexicon's language)
  // What the warnings are about, as numbers: the last line was torn or did
  // not parse, and how many other lines were skipped because their event
  // could not apply (a record whose number was used, an undo of nothing).
  bool tornLastLine = false;
  std::int64_t skippedLines = 0;
  // The numbers of the points whose meters' texts are not the ones the
  // meters show for the units read from them (a text edited by hand), in the
  // order of their lines.
  std::vector<std::int64_t> pointsWithOtherTexts;
};

// Reads a file's text (with or without a UTF-8 byte-order mark, with line
// feeds or CR LF). A torn last line (no line feed at its end, or one that
// does not parse) is skipped with a warning; an event that cannot apply (an
// undo with nothing to undo) likewise. A first line that is no journal
// header, a header of another format, or any other line that does not parse
// is an error naming the line. Blank lines are ignored.
JournalRead readJournal(const texts::Lexicon& lexicon, std::string_view text);

}  // namespace journal
