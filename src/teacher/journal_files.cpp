// SPDX-License-Identifier: GPL-3.0-or-later
// Finds the journal files with std::filesystem, reads them with POSIX and
// the archives' entries through src/archive, in memory only.
#include "teacher/journal_files.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <set>
#include <system_error>
#include <utility>

#include "journal_file/file_keywords.h"
#include "teacher/key_files.h"
#include "teacher/zip_reader.h"
#include "zip/zip_entries.h"

namespace teacher {
namespace {

constexpr std::string_view kJournalEnding = ".journal";
constexpr std::string_view kZipEnding = ".zip";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Changes ASCII letters only, whatever the locale; the bytes of a UTF-8 name's other letters pass
// through as they are.
std::string lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  return out;
}

bool endsWith(std::string_view text, std::string_view ending) {
  return text.size() >= ending.size() && text.substr(text.size() - ending.size()) == ending;
}

// Case counts here, unlike in isZipName: "x.JOURNAL" found in a folder is not read but listed
// through looksLikeJournal.
bool isJournalName(std::string_view name) {
  return endsWith(name, kJournalEnding);
}

bool isZipName(std::string_view name) {
  return endsWith(lowered(name), kZipEnding);
}

// The last part of a path inside an archive or on the disk.
std::string_view baseName(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// A name or a first line that says "journal" though the name does not end
// in ".journal": "x.journal.txt", "x.JOURNAL", "x.journal (1)".
bool looksLikeJournal(std::string_view name, std::string_view beginning) {
  // Dropped from the local view only, so that the comparison below starts at the first real
  // character.
  if (beginning.substr(0, kByteOrderMark.size()) == kByteOrderMark)
    beginning.remove_prefix(kByteOrderMark.size());
  const std::string_view magic = journal::keywords::kMagic;
  // Only the last part of the path is searched, so "a.journal/notes.txt" is not taken for a
  // journal because of its folder.
  return lowered(baseName(name)).find(kJournalEnding) != std::string::npos ||
         beginning.substr(0, magic.size()) == magic;
}

// The first bytes of a file on the disk, or nothing.
std::string beginningOf(const std::string& path) {
  // The error is dropped: a file that cannot be read gives empty text and is then judged by its
  // name.
  return readFileStart(path, 64).text;
}

// Gathers the results of one readJournalFiles call. `given` sorts a path into folder, archive or
// plain file; these end in `add` for a journal or in `out.skipped` for anything left. One Reader
// serves all the paths, so a file given alone and found again in a folder is noticed.
class Reader {
 public:
  explicit Reader(const texts::Lexicon& lexicon) : lexicon(lexicon) {}

  const texts::Lexicon& lexicon;
  JournalFiles out;

  void given(const std::string& path) {
    std::error_code ec;
    // A path that cannot be examined counts as no folder and goes on to be opened, where the
    // failure is recorded.
    if (std::filesystem::is_directory(path, ec)) {
      folder(path);
    } else if (isZipName(path)) {
      if (firstTime(path))
        zip(path);
    } else if (firstTime(path)) {
      readOne(path);
    }
  }

 private:
  // The device and inode of each file met, whatever path led to it. stat follows symbolic links,
  // so a link and its target, or two hard links, are one file. Entries inside archives are not
  // tracked.
  std::set<std::pair<dev_t, ino_t>> seen_;

  // False, with the file listed as given twice, when it was met before.
  bool firstTime(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
      return true;  // the read says why
    if (seen_.insert({info.st_dev, info.st_ino}).second)
      return true;
    out.skipped.push_back({path, SkippedFile::Reason::kGivenTwice, {}});
    return false;
  }

  // The one place that fills `paths`, `reads` and `errors`, so that an index means the same
  // journal in all three.
  void add(const std::string& path, journal::JournalRead read, int error) {
    out.paths.push_back(path);
    out.reads.push_back(std::move(read));
    out.errors.push_back(error);
  }

  void readOne(const std::string& path) {
    const FileText file = readFileText(path, kLargestJournal);
    if (file.error != 0) {
      // A failed read still takes its place in the lists, with an empty JournalRead and the errno
      // value. A file that was read but did not parse gets 0 here, and its read tells.
      add(path, {}, file.error);
      return;
    }
    add(path, journal::readJournal(lexicon, file.text), 0);
  }

  void folder(const std::string& path) {
    std::error_code ec;
    std::vector<std::string> found;
    // Subfolders without permission are passed over without an error. Links to folders are not
    // followed, so a link back up the tree cannot make the walk endless.
    std::filesystem::recursive_directory_iterator it(
        path, std::filesystem::directory_options::skip_permission_denied, ec);
    for (; !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      if (it->is_regular_file(ec))
        found.push_back(it->path().string());
    }
    // A walk that breaks off is recorded under the folder's own path; the files found before that
    // are still handled below.
    if (ec)
      add(path, {}, ec.value());
    // The system lists a folder in no fixed order. Sorting makes the result repeatable, and also
    // settles which of two hard links is read and which is listed as given twice.
    std::sort(found.begin(), found.end());
    for (const std::string& file : found) {
      if (isJournalName(file)) {
        if (firstTime(file))
          readOne(file);
      } else if (isZipName(file)) {
        if (firstTime(file))
          zip(file);
      } else if (looksLikeJournal(file, beginningOf(file))) {
        out.skipped.push_back({file, SkippedFile::Reason::kLooksLikeJournal, {}});
      } else {
        out.skipped.push_back({file, SkippedFile::Reason::kNotAJournal, {}});
      }
    }
  }

  void zip(const std::string& path) {
    zip::ZipLimits limits;
    limits.largestFile = kLargestJournal;
    limits.largestTotal = kLargestUnpacked;
    limits.mostEntries = kMostEntries;
    zip::ZipRead read = readZipArchive(
        path, [](std::string_view name) { return isJournalName(name); }, limits);
    // No return here: entries obtained before the archive failed are still taken below, beside the
    // note that it is broken.
    if (!read.ok) {
      out.skipped.push_back({path, SkippedFile::Reason::kBrokenArchive, read.message});
    }
    // Ordered by name, so the order in which the archive was packed does not show in the result.
    std::sort(read.entries.begin(), read.entries.end(),
              [](const zip::ZipEntry& a, const zip::ZipEntry& b) { return a.name < b.name; });
    using State = zip::ZipEntry::State;
    using Reason = SkippedFile::Reason;
    for (zip::ZipEntry& entry : read.entries) {
      // For "a.zip" and its entry "s1/x.journal" this is "a.zip/s1/x.journal", a label and not a
      // path that can be opened.
      const std::string inner = path + "/" + entry.name;
      switch (entry.state) {
        case State::kWhole:
          add(inner, journal::readJournal(lexicon, entry.bytes), 0);
          break;
        case State::kBeginning:
          // The zip ending is tested first, so "x.journal.zip" is listed as an archive in an
          // archive, though its name also looks like a journal's. Both of those reasons make
          // leavesJournalOut true; kNotAJournal does not.
          out.skipped.push_back({inner,
                                 isZipName(entry.name) ? Reason::kArchiveInArchive
                                 : looksLikeJournal(entry.name, entry.bytes)
                                     ? Reason::kLooksLikeJournal
                                     : Reason::kNotAJournal,
                                 {},
                                 true});
          break;
        case State::kNotAFile:
          // A folder's own entry says nothing; a link or a device is left.
          if (!endsWith(entry.name, "/"))
            out.skipped.push_back({inner, Reason::kNotAFile, {}});
          break;
        case State::kTooLarge:
          out.skipped.push_back({inner, Reason::kTooLarge, {}});
          break;
        case State::kEncrypted:
          out.skipped.push_back({inner, Reason::kEncrypted, {}});
          break;
        case State::kUnreadable:
          out.skipped.push_back({inner, Reason::kUnreadable, entry.message});
          break;
        case State::kOverTotal:
          out.skipped.push_back({inner, Reason::kOverTotal, {}});
          break;
      }
      entry.bytes = std::string();
    }
    // Listed once under the archive's own path, since the entries not looked at have no names to
    // give.
    if (read.entriesLeft)
      out.skipped.push_back({path, Reason::kEntriesLeft, {}});
  }
};

}  // namespace

JournalFiles readJournalFiles(const texts::Lexicon& lexicon,
                              const std::vector<std::string>& paths) {
  Reader reader(lexicon);
  for (const std::string& path : paths)
    reader.given(path);
  // The move is written out because a member of a local object is not moved on return by itself.
  return std::move(reader.out);
}

bool leavesJournalOut(SkippedFile::Reason reason) {
  using Reason = SkippedFile::Reason;
  // There is no default label, so a compiler can warn when a new Reason is not sorted here.
  // kGivenTwice is harmless because the first path was already taken.
  switch (reason) {
    case Reason::kNotAJournal:
    case Reason::kGivenTwice:
    case Reason::kNotAFile:
      return false;
    case Reason::kLooksLikeJournal:
    case Reason::kArchiveInArchive:
    case Reason::kTooLarge:
    case Reason::kEncrypted:
    case Reason::kUnreadable:
    case Reason::kOverTotal:
    case Reason::kEntriesLeft:
    case Reason::kBrokenArchive:
      return true;
  }
  // A value outside the enumeration counts as a journal left out, so the check is rather called
  // incomplete than complete.
  return true;
}

}  // namespace teacher
