// SPDX-License-Identifier: GPL-3.0-or-later
// The journals a check is given: files, folders whose journal files are
// taken with all their subfolders, and zip archives of submissions (a folder
// per student, as a learning platform's "download all" gives them), each
// journal read whole; every other file met is listed with why it was left.
#pragma once

#include <string>
#include <vector>

#include "journal_file/journal_file.h"

namespace teacher {

// The largest journal file read (a class's journals are a few hundred
// kilobytes each).
inline constexpr std::size_t kLargestJournal = std::size_t{64} << 20;
// The most an archive is unpacked to, and the most entries looked at in one.
inline constexpr std::size_t kLargestUnpacked = std::size_t{256} << 20;
inline constexpr std::size_t kMostEntries = 10000;

// A file met and not checked.
struct SkippedFile {
  enum class Reason {
    kNotAJournal,       // its name does not end in ".journal"
    kLooksLikeJournal,  // it does not either, but its name or its first line is a journal's
    kGivenTwice,        // the same file was given or found before (its first path is kept)
    kArchiveInArchive,  // a zip inside a zip
    kNotAFile,          // in an archive: a link or a device
    kTooLarge,          // larger than kLargestJournal
    kEncrypted,         // in an archive: needs a password
    kUnreadable,        // in an archive: damaged data (`detail` says how)
    kOverTotal,         // in an archive: past kLargestUnpacked
    kEntriesLeft,       // an archive's entries after the kMostEntries-th
    kBrokenArchive,     // an archive that does not open or read on (`detail` says why)
  };
  std::string path;
  Reason reason = Reason::kNotAJournal;
  std::string detail;
  bool inArchive = false;  // an entry of an archive, which cannot be named alone
};

struct JournalFiles {
  // As given, or found in a given folder, or "ARCHIVE/ENTRY" for a journal
  // in an archive.
  std::vector<std::string> paths;
  std::vector<journal::JournalRead> reads;
  // Why a file could not be read, as an errno value; 0 where it was read
  // (whether it parsed is in its read).
  std::vector<int> errors;
  std::vector<SkippedFile> skipped;
};

// Every path in turn: a folder gives its files ending in ".journal" and its
// archives ending in ".zip", sorted, subfolders included; an archive (a
// given file ending in ".zip") its entries ending in ".journal"; anything
// else given is read as a journal. A file that cannot be opened or does not
// parse is kept with its error. The same file (by device and inode) met
// again is read once.
JournalFiles readJournalFiles(const texts::Lexicon& lexicon, const std::vector<std::string>& paths);

// Whether a skipped file's reason means a journal may have been left out,
// so that the check is not complete.
bool leavesJournalOut(SkippedFile::Reason reason);

}  // namespace teacher
