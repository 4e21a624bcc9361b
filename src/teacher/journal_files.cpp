// SPDX-License-Identifier: GPL-3.0-or-later
// Finds the journal files with std::filesystem and reads them with POSIX.
#include "teacher/journal_files.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "teacher/key_files.h"

namespace teacher {
namespace {

void readOne(const texts::Lexicon& lexicon, const std::string& path, JournalFiles& out) {
  out.paths.push_back(path);
  const FileText file = readFileText(path, kLargestJournal);
  if (file.error != 0) {
    out.reads.emplace_back();
    out.errors.push_back(file.error);
    return;
  }
  out.reads.push_back(journal::readJournal(lexicon, file.text));
  out.errors.push_back(0);
}

}  // namespace

JournalFiles readJournalFiles(const texts::Lexicon& lexicon,
                              const std::vector<std::string>& paths) {
  JournalFiles out;
  for (const std::string& path : paths) {
    std::error_code ec;
    if (!std::filesystem::is_directory(path, ec)) {
      readOne(lexicon, path, out);
      continue;
    }
    std::vector<std::string> found;
    std::filesystem::recursive_directory_iterator it(
        path, std::filesystem::directory_options::skip_permission_denied, ec);
    for (; !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      if (it->is_regular_file(ec) && it->path().extension() == ".journal")
        found.push_back(it->path().string());
    }
    if (ec) {
      out.paths.push_back(path);
      out.reads.emplace_back();
      out.errors.push_back(ec.value());
    }
    std::sort(found.begin(), found.end());
    for (const std::string& file : found)
      readOne(lexicon, file, out);
  }
  return out;
}

}  // namespace teacher
