// SPDX-License-Identifier: GPL-3.0-or-later
// The zip reader's entry point by a plain name, for a caller that loads the
// library when it first needs it (teacher/zip_reader.cpp), so that a program
// which reads no archive maps neither this library nor libarchive and the
// libraries libarchive needs.
#pragma once

#include "zip/zip_entries.h"

// Reads the archive at `path` into `read`, as zip::readZip() does.
extern "C" void photoeffectReadZip(const std::string& path,
                                   const std::function<bool(std::string_view)>& wanted,
                                   const zip::ZipLimits& limits, zip::ZipRead& read);

namespace zip {

// The entry point's type and name.
using ReadZipEntry = decltype(&photoeffectReadZip);
inline constexpr char kReadZipSymbol[] = "photoeffectReadZip";

}  // namespace zip
