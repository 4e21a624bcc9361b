// SPDX-License-Identifier: GPL-3.0-or-later
// libarchive's zip reader only (no other format, no filter), over the file
// as it lies on the disk; each entry's data pulled in blocks and dropped past
// the limits.
#include "zip/zip_entries.h"

#include <archive.h>
#include <archive_entry.h>

#include <array>
#include <memory>

namespace zip {
namespace {

struct Closer {
  // Freeing a read archive closes it too, so each early return in readZip also lets go of the
  // opened file.
  void operator()(struct archive* a) const { archive_read_free(a); }
};

std::string errorOf(struct archive* a) {
  // libarchive gives null when it has recorded no error text, and a std::string must not be built
  // from null.
  const char* text = archive_error_string(a);
  return text ? text : "unknown error";
}

std::string nameOf(struct archive_entry* entry) {
  // The UTF-8 form is null when the stored name can't be converted; the raw bytes then serve, and
  // an entry with neither gets an empty name.
  if (const char* utf8 = archive_entry_pathname_utf8(entry))
    return utf8;
  if (const char* raw = archive_entry_pathname(entry))
    return raw;
  return {};
}

// Reads up to `limit` bytes of the current entry's data into `entry.bytes`;
// false when the data is damaged. `more` tells whether data was left.
bool readData(struct archive* a, ZipEntry& entry, std::size_t limit, bool& more) {
  std::array<char, 65536> block{};
  more = false;
  for (;;) {
    const std::size_t room = limit - entry.bytes.size();
    // Asks for one byte past the room, so that data beyond the limit shows itself. With a limit of
    // 100, getting 101 bytes keeps 100 and sets `more`; getting exactly 100 leaves room 0, and the
    // next call asks for 1 byte and meets the end.
    const la_ssize_t n = archive_read_data(a, block.data(), std::min(block.size(), room + 1));
    if (n < 0) {
      entry.message = errorOf(a);
      return false;
    }
    if (n == 0)
      return true;
    const auto got = static_cast<std::size_t>(n);
    if (got > room) {
      entry.bytes.append(block.data(), room);
      more = true;
      return true;
    }
    entry.bytes.append(block.data(), got);
  }
}

}  // namespace

// Walks the headers in archive order and records each entry before judging it, so skipped ones are
// still listed with their state. `ok` is set only at the end; a failed header returns early with
// the entries gathered so far.
ZipRead readZip(const std::string& path, const std::function<bool(std::string_view)>& wanted,
                const ZipLimits& limits) {
  ZipRead out;
  const std::unique_ptr<struct archive, Closer> a(archive_read_new());
  if (!a) {
    out.message = "out of memory";
    return out;
  }
  archive_read_support_format_zip(a.get());
  if (archive_read_open_filename(a.get(), path.c_str(), 65536) != ARCHIVE_OK) {
    out.message = errorOf(a.get());
    return out;
  }
  std::size_t total = 0;
  struct archive_entry* header = nullptr;
  for (;;) {
    const int status = archive_read_next_header(a.get(), &header);
    if (status == ARCHIVE_EOF)
      break;
    if (status != ARCHIVE_OK && status != ARCHIVE_WARN) {
      out.message = errorOf(a.get());
      return out;
    }
    // Tested once a further header has been read, so an archive of exactly `mostEntries` entries
    // ends normally without `entriesLeft`.
    if (out.entries.size() == limits.mostEntries) {
      out.entriesLeft = true;
      break;
    }
    ZipEntry& entry = out.entries.emplace_back();
    entry.name = nameOf(header);
    if (archive_entry_filetype(header) != AE_IFREG) {
      entry.state = ZipEntry::State::kNotAFile;
      continue;
    }
    if (archive_entry_is_encrypted(header)) {
      entry.state = ZipEntry::State::kEncrypted;
      continue;
    }
    const bool whole = wanted(entry.name);
    const std::size_t limit = whole ? limits.largestFile : limits.firstBytes;
    // A declared size spares unpacking a file that is too large; where none is declared, `more`
    // finds it out below.
    if (whole && archive_entry_size_is_set(header) &&
        archive_entry_size(header) > static_cast<la_int64_t>(limits.largestFile)) {
      entry.state = ZipEntry::State::kTooLarge;
      continue;
    }
    if (total >= limits.largestTotal) {
      entry.state = ZipEntry::State::kOverTotal;
      continue;
    }
    bool more = false;
    // The smaller limit keeps `total` from passing `largestTotal`, so this subtraction can't wrap.
    if (!readData(a.get(), entry, std::min(limit, limits.largestTotal - total), more)) {
      entry.state = ZipEntry::State::kUnreadable;
      entry.bytes.clear();
      continue;
    }
    // Counted before the bytes may be cleared below, so cut-off files use up the total as well.
    total += entry.bytes.size();
    if (!whole) {
      entry.state = ZipEntry::State::kBeginning;
    } else if (more) {
      // Tells which limit cut the file: with `largestFile` 100 and 40 bytes of the total left,
      // reading stops at 40, hence kOverTotal.
      entry.state = entry.bytes.size() == limits.largestFile ? ZipEntry::State::kTooLarge
                                                             : ZipEntry::State::kOverTotal;
      entry.bytes.clear();
    }
  }
  out.ok = true;
  return out;
}

}  // namespace zip
