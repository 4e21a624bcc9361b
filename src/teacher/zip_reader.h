// SPDX-License-Identifier: GPL-3.0-or-later
// The check's way to the zip reader (src/zip): where the project's libraries
// are shared, the reader's library is loaded the first time an archive is
// read, so that the bench, which reads none, maps neither it nor libarchive;
// where they are static, it is linked.
#pragma once

#include "zip/zip_entries.h"

namespace teacher {

// zip::readZip(), through the reader's library; when that cannot be loaded,
// a read that is not ok, with the loader's message.
zip::ZipRead readZipArchive(const std::string& path,
                            const std::function<bool(std::string_view)>& wanted,
                            const zip::ZipLimits& limits);

}  // namespace teacher
