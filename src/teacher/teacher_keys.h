// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's key pair for sealed boxes (libsodium's crypto_box: X25519)
// and its two files as text.
//
// A key file is two lines of ASCII, each ended by a line feed:
//
//   photoeffect teacher public key, format 1
//   <base64 of the 32-byte public key>
//
// and for the secret key
//
//   photoeffect teacher secret key, format 1
//   <base64 of the 32-byte public key followed by the 32-byte secret key>
//
// (base64 with padding, RFC 4648's original alphabet). The first line tells a
// key file of this program from any other file and says which key it holds
// and in which format; a reader takes format 1 only. The secret key file
// carries the public key too, since opening a sealed box needs both, and the
// reader checks that the two belong together.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace teacher {

inline constexpr int kKeyFormat = 1;
inline constexpr std::size_t kKeyBytes = 32;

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

// Why a key file's text gives no key.
enum class KeyError {
  kNone,
  kNotAKeyFile,   // the first line is no key file's of this program
  kOtherKind,     // a public key where the secret one was asked for, or back
  kOtherFormat,   // a key file of a format this program does not read
  kMalformed,     // the key's line is missing, no base64, or of another length
  kKeysDisagree,  // the secret key's public half is not its own
};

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
