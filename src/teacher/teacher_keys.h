// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's key pair for sealed boxes (libsodium's crypto_box: X25519)
// and its two files as text (their lines: teacher_record/key_text.h). The
// secret key file carries the public key too, since opening a sealed box
// needs both, and the reader checks that the two belong together.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "teacher_record/key_text.h"

namespace teacher {

struct PublicKey {
  std::array<unsigned char, kKeyBytes> bytes{};
  friend bool operator==(const PublicKey&, const PublicKey&) = default;
};

// Wiped from memory when it goes.
struct SecretKey {
  PublicKey publicKey;
  std::array<unsigned char, kKeyBytes> bytes{};
  SecretKey() = default;
  SecretKey(const SecretKey&) = default;
  SecretKey& operator=(const SecretKey&) = default;
  ~SecretKey();
};

struct KeyPair {
  PublicKey publicKey;
  SecretKey secretKey;
};

// A new key pair from the system's random source.
KeyPair makeKeyPair();

// The files' texts, as described above.
std::string publicKeyText(const PublicKey& key);
std::string secretKeyText(const SecretKey& key);

struct PublicKeyRead {
  std::optional<PublicKey> key;
  KeyError error = KeyError::kNone;
  int format = kKeyFormat;  // the format the file named, for kOtherFormat
};

struct SecretKeyRead {
  std::optional<SecretKey> key;
  KeyError error = KeyError::kNone;
  int format = kKeyFormat;
};

// Read a key file's text; a byte-order mark, blanks around a line (a
// carriage return before a line feed among them), blank lines and a missing
// last line feed are taken as well.
PublicKeyRead readPublicKey(std::string_view text);
SecretKeyRead readSecretKey(std::string_view text);

}  // namespace teacher
