// SPDX-License-Identifier: GPL-3.0-or-later
// The files of a zip archive, read into memory with libarchive: those a
// caller wants whole, and the first bytes of the others, so that it can say
// what each one is. Nothing is written to the disk. Limits on the size of
// one file, on everything unpacked and on the number of entries stop a zip
// bomb: a file past them is not unpacked further.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zip {

struct ZipLimits {
  std::size_t largestFile = std::size_t{64} << 20;    // bytes unpacked of one file
  std::size_t largestTotal = std::size_t{256} << 20;  // bytes unpacked in all
  std::size_t mostEntries = 10000;                    // entries looked at
  std::size_t firstBytes = 64;                        // what is read of a file not wanted whole
};

struct ZipEntry {
  enum class State {
    kWhole,       // `bytes` is the whole file
    kBeginning,   // `bytes` is its beginning only: it was not wanted whole
    kNotAFile,    // a folder, a link or a device
    kTooLarge,    // it unpacks to more than largestFile
    kEncrypted,   // it needs a password
    kUnreadable,  // its data is damaged; `message` says how
    kOverTotal,   // unpacking it would pass largestTotal
  };
  std::string name;  // its path inside the archive, UTF-8 where the archive says so
  State state = State::kWhole;
  std::string bytes;
  std::string message;
};

struct ZipRead {
  bool ok = false;
  std::string message;            // libarchive's, when the archive cannot be opened or read on
  std::vector<ZipEntry> entries;  // in the archive's order
  bool entriesLeft = false;       // mostEntries was reached before the end
};

// Reads the archive at `path`; `wanted` says which entries (by name) to
// read whole.
ZipRead readZip(const std::string& path, const std::function<bool(std::string_view)>& wanted,
                const ZipLimits& limits = {});

}  // namespace zip
