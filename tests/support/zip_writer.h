// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a zip archive of named files for a test, through libarchive, as a
// learning platform's "download all" gives a class's submissions.
#pragma once

#include <archive.h>
#include <archive_entry.h>

#include <string>
#include <utility>
#include <vector>

namespace zip_writer {

// Writes `files` (path inside the archive, bytes) into a new zip at `path`,
// deflated; false when libarchive refused.
inline bool writeZip(const std::string& path,
                     const std::vector<std::pair<std::string, std::string>>& files) {
  struct archive* a = archive_write_new();
  bool ok = archive_write_set_format_zip(a) == ARCHIVE_OK &&
            archive_write_open_filename(a, path.c_str()) == ARCHIVE_OK;
  for (const auto& [name, bytes] : files) {
    if (!ok)
      break;
    struct archive_entry* entry = archive_entry_new();
    archive_entry_set_pathname_utf8(entry, name.c_str());
    archive_entry_set_filetype(entry, AE_IFREG);
    archive_entry_set_perm(entry, 0644);
    archive_entry_set_size(entry, static_cast<la_int64_t>(bytes.size()));
    ok = archive_write_header(a, entry) == ARCHIVE_OK &&
         archive_write_data(a, bytes.data(), bytes.size()) == static_cast<la_ssize_t>(bytes.size());
    archive_entry_free(entry);
  }
  ok = archive_write_close(a) == ARCHIVE_OK && ok;
  archive_write_free(a);
  return ok;
}

}  // namespace zip_writer
