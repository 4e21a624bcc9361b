// SPDX-License-Identifier: GPL-3.0-or-later
// Loads the zip reader's library by its file name on the first call; the
// dynamic loader finds it beside this library through this library's
// RUNPATH. It stays loaded until the program ends.
#include "teacher/zip_reader.h"

#include "zip/zip_entry_point.h"

#ifdef PHOTO_ZIP_LIBRARY
#include <dlfcn.h>
#endif

namespace teacher {

#ifdef PHOTO_ZIP_LIBRARY

namespace {

struct LoadedReader {
  zip::ReadZipEntry entry = nullptr;
  std::string error;
};

LoadedReader load() {
  LoadedReader loaded;
  void* library = ::dlopen(PHOTO_ZIP_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  if (library)
    loaded.entry = reinterpret_cast<zip::ReadZipEntry>(::dlsym(library, zip::kReadZipSymbol));
  if (!loaded.entry) {
    const char* error = ::dlerror();
    loaded.error = error ? error : PHOTO_ZIP_LIBRARY;
  }
  return loaded;
}

}  // namespace

zip::ZipRead readZipArchive(const std::string& path,
                            const std::function<bool(std::string_view)>& wanted,
                            const zip::ZipLimits& limits) {
  static const LoadedReader reader = load();
  zip::ZipRead read;
  if (reader.entry)
    reader.entry(path, wanted, limits, read);
  else
    read.message = reader.error;
  return read;
}

#else

zip::ZipRead readZipArchive(const std::string& path,
                            const std::function<bool(std::string_view)>& wanted,
                            const zip::ZipLimits& limits) {
  zip::ZipRead read;
  photoeffectReadZip(path, wanted, limits, read);
  return read;
}

#endif

}  // namespace teacher
