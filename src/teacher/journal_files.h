// SPDX-License-Identifier: GPL-3.0-or-later
// The journals a check is given: files, and folders whose journal files are
// taken with all their subfolders, each read whole.
#pragma once

#include <string>
#include <vector>

#include "journal_file/journal_file.h"

namespace teacher {

// The largest journal file read (a class's journals are a few hundred
// kilobytes each).
inline constexpr std::size_t kLargestJournal = std::size_t{64} << 20;

struct JournalFiles {
  std::vector<std::string> paths;  // as given, or found in a given folder
  std::vector<journal::JournalRead> reads;
  // Why a file could not be read, as an errno value; 0 where it was read
  // (whether it parsed is in its read).
  std::vector<int> errors;
};

// Every path in turn: a folder gives its files ending in ".journal", sorted,
// subfolders included; anything else is read as a journal. A file that
// cannot be opened or does not parse is kept with its error.
JournalFiles readJournalFiles(const texts::Lexicon& lexicon, const std::vector<std::string>& paths);

}  // namespace teacher
