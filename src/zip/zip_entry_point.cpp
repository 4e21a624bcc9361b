// SPDX-License-Identifier: GPL-3.0-or-later
// readZip() under a plain name, for the teacher's check, which loads this
// library only when it meets a zip archive.
#include "zip/zip_entry_point.h"

extern "C" void photoeffectReadZip(const std::string& path,
                                   const std::function<bool(std::string_view)>& wanted,
                                   const zip::ZipLimits& limits, zip::ZipRead& read) {
  read = zip::readZip(path, wanted, limits);
}
