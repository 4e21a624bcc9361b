// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's key files on disk: writing a new pair into a folder, and
// reading a small file whole (a key, a journal).
#pragma once

#include <cstddef>
#include <string>

#include "teacher/teacher_keys.h"

namespace teacher {

inline constexpr const char* kSecretKeyFileName = "teacher.key";
inline constexpr const char* kPublicKeyFileName = "teacher.pub";

// What writing the pair did. `error` is an errno value (0 on success);
// `step` says which file or folder it concerns.
struct KeyFilesWritten {
  enum class Step { kDone, kFolder, kSecretExists, kSecret, kPublic };
  Step step = Step::kDone;
  int error = 0;
  std::string secretPath;
  std::string publicPath;
};

// Writes `pair` into `folder` (made when missing, with its parents):
// teacher.key, created anew with mode 0600 and refused when the file exists
// already (nothing is written then), and teacher.pub (mode 0644, replacing
// an older one). Each is synced to disk before the call returns.
KeyFilesWritten writeKeyFiles(const std::string& folder, const KeyPair& pair);

// A whole file's bytes, or an errno value; EFBIG when it holds more than
// `limit` bytes.
struct FileText {
  int error = 0;
  std::string text;
};

FileText readFileText(const std::string& path, std::size_t limit);

}  // namespace teacher
