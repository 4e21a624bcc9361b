// SPDX-License-Identifier: GPL-3.0-or-later
// The key pair from libsodium and its files' two lines.
#include "teacher/teacher_keys.h"

#include <sodium.h>

#include "teacher/sodium_setup.h"

namespace teacher {
namespace {

// crypto_box_keypair and crypto_scalarmult_base are given no buffer sizes, so arrays shorter than
// libsodium's keys would be overrun.
static_assert(crypto_box_PUBLICKEYBYTES == kKeyBytes && crypto_box_SECRETKEYBYTES == kKeyBytes);

std::string base64Of(const unsigned char* bytes, std::size_t size) {
  std::string text(sodium_base64_ENCODED_LEN(size, sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(text.data(), text.size(), bytes, size, sodium_base64_VARIANT_ORIGINAL);
  text.resize(text.size() - 1);  // the terminating zero
  return text;
}

// The key file's bytes after its first line, or the error.
template <std::size_t N>
KeyError bytesOf(std::string_view text, KeyKind kind, std::array<unsigned char, N>& out,
                 int& format) {
  // `format` is set before the error is looked at, so the caller learns it even when the line is
  // refused.
  const KeyLine line = keyLineOf(text, kind);
  format = line.format;
  if (line.error != KeyError::kNone)
    return line.error;
  std::size_t size = 0;
  const char* end = nullptr;
  // The decoder itself fails on more than N bytes; `size != N` catches fewer, and the `end` test
  // catches characters left over. On failure `out` may already hold some decoded bytes.
  if (sodium_base642bin(out.data(), out.size(), line.base64.data(), line.base64.size(), nullptr,
                        &size, &end, sodium_base64_VARIANT_ORIGINAL) != 0 ||
      size != N || end != line.base64.data() + line.base64.size())
    return KeyError::kMalformed;
  return KeyError::kNone;
}

}  // namespace

SecretKey::~SecretKey() {
  // sodium_memzero is used because the compiler may drop a plain memset of memory about to die.
  // Each copy of a key wipes its own bytes.
  sodium_memzero(bytes.data(), bytes.size());
}

KeyPair makeKeyPair() {
  requireSodium();
  KeyPair pair;
  crypto_box_keypair(pair.publicKey.bytes.data(), pair.secretKey.bytes.data());
  // The secret key carries its public half because openRecord needs both.
  pair.secretKey.publicKey = pair.publicKey;
  return pair;
}

std::string publicKeyText(const PublicKey& key) {
  requireSodium();
  return keyFileText(KeyKind::kPublic, base64Of(key.bytes.data(), key.bytes.size()));
}

std::string secretKeyText(const SecretKey& key) {
  requireSodium();
  // The public key comes first and the secret key second, 32 bytes each; readSecretKey splits the
  // 64 bytes in the same order, so the two must change together.
  std::array<unsigned char, 2 * kKeyBytes> both{};
  std::copy(key.publicKey.bytes.begin(), key.publicKey.bytes.end(), both.begin());
  std::copy(key.bytes.begin(), key.bytes.end(), both.begin() + kKeyBytes);
  std::string text = keyFileText(KeyKind::kSecret, base64Of(both.data(), both.size()));
  sodium_memzero(both.data(), both.size());
  return text;
}

PublicKeyRead readPublicKey(std::string_view text) {
  requireSodium();
  PublicKeyRead read;
  PublicKey key;
  read.error = bytesOf(text, KeyKind::kPublic, key.bytes, read.format);
  // `key` is set only on success; otherwise it keeps its initial state and `error` tells why.
  if (read.error == KeyError::kNone)
    read.key = key;
  return read;
}

SecretKeyRead readSecretKey(std::string_view text) {
  requireSodium();
  SecretKeyRead read;
  std::array<unsigned char, 2 * kKeyBytes> both{};
  read.error = bytesOf(text, KeyKind::kSecret, both, read.format);
  if (read.error == KeyError::kNone) {
    SecretKey key;
    std::copy(both.begin(), both.begin() + kKeyBytes, key.publicKey.bytes.begin());
    std::copy(both.begin() + kKeyBytes, both.end(), key.bytes.begin());
    PublicKey derived;
    // The public key is computed again from the secret one and compared with the stored half. A
    // file whose halves come from different pairs decodes without error, but would then open no
    // record sealed for the stored public key.
    if (crypto_scalarmult_base(derived.bytes.data(), key.bytes.data()) != 0 ||
        sodium_memcmp(derived.bytes.data(), key.publicKey.bytes.data(), kKeyBytes) != 0) {
      read.error = KeyError::kKeysDisagree;
    } else {
      read.key = key;
    }
  }
  // Reached on failure too, since a refused text may have left part of the secret in `both`.
  sodium_memzero(both.data(), both.size());
  return read;
}

}  // namespace teacher
