// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's key files on disk: writing a new pair into a folder, and
// reading a small file whole (a key, a journal).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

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

// The first `size` bytes of a file (fewer when it is shorter), or an errno
// value.
FileText readFileStart(const std::string& path, std::size_t size);

// A secret key file's bytes, read with POSIX straight into memory from
// sodium_malloc (kept out of swap and core dumps where the system allows),
// wiped and freed with it; no other copy of them is made.
class SecretFileText {
 public:
  SecretFileText() = default;
  SecretFileText(const SecretFileText&) = delete;
  SecretFileText& operator=(const SecretFileText&) = delete;
  SecretFileText(SecretFileText&& other) noexcept;
  SecretFileText& operator=(SecretFileText&& other) noexcept;
  ~SecretFileText();

  // An errno value (EFBIG past the limit), or 0.
  int error() const { return error_; }
  std::string_view text() const { return {buffer_, size_}; }
  // Whether users other than its owner may read the file.
  bool readableByOthers() const { return readableByOthers_; }
  unsigned mode() const { return mode_; }

 private:
  friend SecretFileText readSecretFileText(const std::string& path, std::size_t limit);
  char* buffer_ = nullptr;
  std::size_t size_ = 0;
  int error_ = 0;
  bool readableByOthers_ = false;
  unsigned mode_ = 0;
};

SecretFileText readSecretFileText(const std::string& path, std::size_t limit);

}  // namespace teacher
