// SPDX-License-Identifier: GPL-3.0-or-later
// POSIX calls for the key files, so that the secret key is created with its
// mode and never over an existing file (O_CREAT | O_EXCL).
#include "teacher/key_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace teacher {
namespace {

// Writes `text` whole into the open `fd` and syncs it; 0 or an errno value.
int writeAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR)
        continue;
      return errno;
    }
    done += static_cast<std::size_t>(n);
  }
  return ::fsync(fd) == 0 ? 0 : errno;
}

// Creates `path` with `flags` and `mode`, writes `text`, syncs and closes it.
int writeFile(const std::string& path, int flags, mode_t mode, const std::string& text) {
  const int fd = ::open(path.c_str(), flags | O_WRONLY | O_CLOEXEC, mode);
  if (fd < 0)
    return errno;
  int error = ::fchmod(fd, mode) == 0 ? 0 : errno;
  if (error == 0)
    error = writeAll(fd, text);
  if (::close(fd) != 0 && error == 0)
    error = errno;
  return error;
}

}  // namespace

KeyFilesWritten writeKeyFiles(const std::string& folder, const KeyPair& pair) {
  KeyFilesWritten out;
  const std::filesystem::path dir(folder);
  out.secretPath = (dir / kSecretKeyFileName).string();
  out.publicPath = (dir / kPublicKeyFileName).string();
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    out.step = KeyFilesWritten::Step::kFolder;
    out.error = ec.value();
    return out;
  }
  out.error = writeFile(out.secretPath, O_CREAT | O_EXCL, 0600, secretKeyText(pair.secretKey));
  if (out.error != 0) {
    out.step =
        out.error == EEXIST ? KeyFilesWritten::Step::kSecretExists : KeyFilesWritten::Step::kSecret;
    if (out.step == KeyFilesWritten::Step::kSecret)
      ::unlink(out.secretPath.c_str());
    return out;
  }
  out.error = writeFile(out.publicPath, O_CREAT | O_TRUNC, 0644, publicKeyText(pair.publicKey));
  if (out.error != 0)
    out.step = KeyFilesWritten::Step::kPublic;
  return out;
}

FileText readFileText(const std::string& path, std::size_t limit) {
  FileText out;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    out.error = errno;
    return out;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    out.error = errno;
  } else if (S_ISDIR(info.st_mode)) {
    out.error = EISDIR;
  }
  char buffer[65536];
  while (out.error == 0) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno != EINTR)
        out.error = errno;
      continue;
    }
    if (n == 0)
      break;
    if (out.text.size() + static_cast<std::size_t>(n) > limit) {
      out.error = EFBIG;
      break;
    }
    out.text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  if (out.error != 0)
    out.text.clear();
  return out;
}

}  // namespace teacher
