// SPDX-License-Identifier: GPL-3.0-or-later
// POSIX calls for the key files, so that the secret key is created with its
// mode and never over an existing file (O_CREAT | O_EXCL).
#include "teacher/key_files.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

#include "teacher/sodium_setup.h"

namespace teacher {
namespace {

// Writes `text` whole into the open `fd` and syncs it; 0 or an errno value.
int writeAll(int fd, const std::string& text) {
  // write may take less than it is offered: if 60 of 100 bytes go out, the next round offers the
  // 40 from offset 60.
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
  // A disk error may show only when the data is flushed, so success is not reported before fsync.
  return ::fsync(fd) == 0 ? 0 : errno;
}

// Creates `path` with `flags` and `mode`, writes `text`, syncs and closes it.
int writeFile(const std::string& path, int flags, mode_t mode, const std::string& text) {
  const int fd = ::open(path.c_str(), flags | O_WRONLY | O_CLOEXEC, mode);
  if (fd < 0)
    return errno;
  // The umask can take bits away from open's mode, and a file that existed keeps its old one;
  // fchmod sets the exact mode before any text is written.
  int error = ::fchmod(fd, mode) == 0 ? 0 : errno;
  if (error == 0)
    error = writeAll(fd, text);
  // Closed after a failure too, but the first error is the one reported.
  if (::close(fd) != 0 && error == 0)
    error = errno;
  return error;
}

}  // namespace

// Works in the order folder, secret key, public key and stops at the first failure, which `step`
// and `error` name. If only the public key fails, the new secret key stays on the disk.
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
  // The secret key goes first: when one already exists, the call ends before the public key beside
  // it is overwritten, so the old pair still matches.
  out.error = writeFile(out.secretPath, O_CREAT | O_EXCL, 0600, secretKeyText(pair.secretKey));
  if (out.error != 0) {
    out.step =
        out.error == EEXIST ? KeyFilesWritten::Step::kSecretExists : KeyFilesWritten::Step::kSecret;
    // After EEXIST the file is an earlier key and must stay; the unlink is for a file left half
    // written.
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
    // Tested before appending, so the text never grows past the limit; a file of exactly `limit`
    // bytes is accepted.
    if (out.text.size() + static_cast<std::size_t>(n) > limit) {
      out.error = EFBIG;
      break;
    }
    out.text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  // A part read before the failure is dropped, so that it cannot pass for the whole file.
  if (out.error != 0)
    out.text.clear();
  return out;
}

FileText readFileStart(const std::string& path, std::size_t size) {
  FileText out;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    out.error = errno;
    return out;
  }
  out.text.resize(size);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::read(fd, out.text.data() + done, size - done);
    if (n < 0 && errno == EINTR)
      continue;
    // The end of the file before `size` bytes is no error: a file of 10 bytes asked for 64 gives
    // those 10.
    if (n <= 0) {
      out.error = n < 0 ? errno : 0;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  out.text.resize(out.error == 0 ? done : 0);
  return out;
}

// Ownership of the buffer passes over; the source is left with a null pointer, so its destructor
// frees nothing.
SecretFileText::SecretFileText(SecretFileText&& other) noexcept
    : buffer_(std::exchange(other.buffer_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      error_(other.error_),
      readableByOthers_(other.readableByOthers_),
      mode_(other.mode_) {}

SecretFileText& SecretFileText::operator=(SecretFileText&& other) noexcept {
  // Without this test, assigning an object to itself would free the buffer and then keep the
  // pointer to it.
  if (this != &other) {
    sodium_free(buffer_);
    buffer_ = std::exchange(other.buffer_, nullptr);
    size_ = std::exchange(other.size_, 0);
    error_ = other.error_;
    readableByOthers_ = other.readableByOthers_;
    mode_ = other.mode_;
  }
  return *this;
}

SecretFileText::~SecretFileText() {
  sodium_free(buffer_);  // wipes it first; nothing for a null pointer
}

SecretFileText readSecretFileText(const std::string& path, std::size_t limit) {
  // libsodium has to be set up before sodium_malloc is used below.
  requireSodium();
  SecretFileText out;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    out.error_ = errno;
    return out;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    out.error_ = errno;
  } else if (S_ISDIR(info.st_mode)) {
    out.error_ = EISDIR;
  } else {
    // Taken from the open descriptor, so the mode belongs to the very file being read. With 0640
    // the group's read bit is enough to set `readableByOthers_`.
    out.mode_ = info.st_mode & 07777U;
    out.readableByOthers_ = (info.st_mode & (S_IRGRP | S_IROTH)) != 0;
    // One byte more than the limit tells a file that is too long.
    out.buffer_ = static_cast<char*>(sodium_malloc(limit + 1));
    if (out.buffer_ == nullptr)
      out.error_ = ENOMEM;
  }
  while (out.error_ == 0) {
    // Reads straight into the sodium_malloc buffer, so no copy of the secret stays on the stack or
    // in a string. With a limit of 100, a full file still leaves room for one byte; a 101st byte
    // gives EFBIG, and none means the end.
    const ssize_t n = ::read(fd, out.buffer_ + out.size_, limit + 1 - out.size_);
    if (n < 0) {
      if (errno != EINTR)
        out.error_ = errno;
      continue;
    }
    if (n == 0)
      break;
    out.size_ += static_cast<std::size_t>(n);
    if (out.size_ > limit)
      out.error_ = EFBIG;
  }
  ::close(fd);
  // Failures after the file was opened pass through here, so a caller sees either the whole text
  // or a null buffer of size 0, and a partly read secret is wiped.
  if (out.error_ != 0) {
    sodium_free(out.buffer_);
    out.buffer_ = nullptr;
    out.size_ = 0;
  }
  return out;
}

}  // namespace teacher
