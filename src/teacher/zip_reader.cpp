// SPDX-License-Identifier: GPL-3.0-or-later
// Loads the zip reader's library on the first call, from the folder this
// library was loaded from, where the two always lie side by side (a bare name
// would depend on whose RUNPATH the dynamic loader takes, and a sanitizer's
// interposed dlopen() is not this library). It stays loaded until the
// program ends.
#include "teacher/zip_reader.h"

#include "zip/zip_entry_point.h"

#ifdef PHOTO_ZIP_LIBRARY
#include <dlfcn.h>

#include <string>
#endif

namespace teacher {

#ifdef PHOTO_ZIP_LIBRARY

namespace {

struct LoadedReader {
  zip::ReadZipEntry entry = nullptr;
  std::string error;
};

// The zip reader's library beside this one.
std::string readerPath() {
  Dl_info info{};
  if (::dladdr(reinterpret_cast<const void*>(&readZipArchive), &info) == 0 || !info.dli_fname)
    return PHOTO_ZIP_LIBRARY;
  const std::string self = info.dli_fname;
  const std::size_t slash = self.rfind('/');
  return slash == std::string::npos ? std::string(PHOTO_ZIP_LIBRARY)
                                    : self.substr(0, slash + 1) + PHOTO_ZIP_LIBRARY;
}

LoadedReader load() {
  LoadedReader loaded;
  void* library = ::dlopen(readerPath().c_str(), RTLD_NOW | RTLD_LOCAL);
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
