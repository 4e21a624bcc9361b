// SPDX-License-Identifier: GPL-3.0-or-later
// The key pair from libsodium and its files' two lines.
#include "teacher/teacher_keys.h"

#include <sodium.h>

#include <charconv>
#include <vector>

#include "teacher/sodium_setup.h"

namespace teacher {
namespace {

static_assert(crypto_box_PUBLICKEYBYTES == kKeyBytes && crypto_box_SECRETKEYBYTES == kKeyBytes);

constexpr std::string_view kMagic = "photoeffect teacher ";
constexpr std::string_view kPublicKind = "public";
constexpr std::string_view kSecretKind = "secret";
constexpr std::string_view kFormatWords = " key, format ";
constexpr int kLargestFormat = 999999;

std::string base64Of(const unsigned char* bytes, std::size_t size) {
  std::string text(sodium_base64_ENCODED_LEN(size, sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(text.data(), text.size(), bytes, size, sodium_base64_VARIANT_ORIGINAL);
  text.resize(text.size() - 1);  // the terminating zero
  return text;
}

std::string keyText(std::string_view kind, const std::string& base64) {
  return std::string(kMagic) + std::string(kind) + std::string(kFormatWords) +
         std::to_string(kKeyFormat) + "\n" + base64 + "\n";
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBlanks = " \t\r\v\f";

// The lines of a key file that hold anything, without the blanks around
// them: a byte-order mark, CR LF, trailing spaces and blank lines, which an
// editor or a copy by mail may add, change nothing. Views into `text`, so
// that a secret key's text is not copied.
std::vector<std::string_view> linesOf(std::string_view text) {
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
    text.remove_prefix(kByteOrderMark.size());
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    const std::size_t first = line.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
      continue;
    line = line.substr(first, line.find_last_not_of(kBlanks) - first + 1);
    lines.push_back(line);
  }
  return lines;
}

struct Header {
  KeyError error = KeyError::kNone;
  int format = kKeyFormat;
};

Header headerOf(std::string_view line, std::string_view kind) {
  if (line.substr(0, kMagic.size()) != kMagic)
    return {KeyError::kNotAKeyFile};
  line.remove_prefix(kMagic.size());
  const std::string_view other = kind == kPublicKind ? kSecretKind : kPublicKind;
  const bool ours = line.substr(0, kind.size()) == kind;
  if (!ours && line.substr(0, other.size()) != other)
    return {KeyError::kNotAKeyFile};
  line.remove_prefix(kind.size());  // both kinds' words are six letters long
  if (line.substr(0, kFormatWords.size()) != kFormatWords)
    return {KeyError::kNotAKeyFile};
  line.remove_prefix(kFormatWords.size());
  int format = 0;
  const auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), format);
  if (line.empty() || ec != std::errc() || end != line.data() + line.size() || format < 0 ||
      format > kLargestFormat)
    return {KeyError::kNotAKeyFile};
  if (!ours)
    return {KeyError::kOtherKind, format};
  if (format != kKeyFormat)
    return {KeyError::kOtherFormat, format};
  return {KeyError::kNone, format};
}

// The key file's bytes after its first line, or the error.
template <std::size_t N>
KeyError bytesOf(std::string_view text, std::string_view kind, std::array<unsigned char, N>& out,
                 int& format) {
  const std::vector<std::string_view> lines = linesOf(text);
  if (lines.empty())
    return KeyError::kNotAKeyFile;
  const Header header = headerOf(lines.front(), kind);
  format = header.format;
  if (header.error != KeyError::kNone)
    return header.error;
  if (lines.size() != 2)
    return KeyError::kMalformed;
  const std::string_view base64 = lines[1];
  std::size_t size = 0;
  const char* end = nullptr;
  if (sodium_base642bin(out.data(), out.size(), base64.data(), base64.size(), nullptr, &size, &end,
                        sodium_base64_VARIANT_ORIGINAL) != 0 ||
      size != N || end != base64.data() + base64.size())
    return KeyError::kMalformed;
  return KeyError::kNone;
}

}  // namespace

SecretKey::~SecretKey() {
  sodium_memzero(bytes.data(), bytes.size());
}

KeyPair makeKeyPair() {
  requireSodium();
  KeyPair pair;
  crypto_box_keypair(pair.publicKey.bytes.data(), pair.secretKey.bytes.data());
  pair.secretKey.publicKey = pair.publicKey;
  return pair;
}

std::string publicKeyText(const PublicKey& key) {
  requireSodium();
  return keyText(kPublicKind, base64Of(key.bytes.data(), key.bytes.size()));
}

std::string secretKeyText(const SecretKey& key) {
  requireSodium();
  std::array<unsigned char, 2 * kKeyBytes> both{};
  std::copy(key.publicKey.bytes.begin(), key.publicKey.bytes.end(), both.begin());
  std::copy(key.bytes.begin(), key.bytes.end(), both.begin() + kKeyBytes);
  std::string text = keyText(kSecretKind, base64Of(both.data(), both.size()));
  sodium_memzero(both.data(), both.size());
  return text;
}

PublicKeyRead readPublicKey(std::string_view text) {
  requireSodium();
  PublicKeyRead read;
  PublicKey key;
  read.error = bytesOf(text, kPublicKind, key.bytes, read.format);
  if (read.error == KeyError::kNone)
    read.key = key;
  return read;
}

SecretKeyRead readSecretKey(std::string_view text) {
  requireSodium();
  SecretKeyRead read;
  std::array<unsigned char, 2 * kKeyBytes> both{};
  read.error = bytesOf(text, kSecretKind, both, read.format);
  if (read.error == KeyError::kNone) {
    SecretKey key;
    std::copy(both.begin(), both.begin() + kKeyBytes, key.publicKey.bytes.begin());
    std::copy(both.begin() + kKeyBytes, both.end(), key.bytes.begin());
    PublicKey derived;
    if (crypto_scalarmult_base(derived.bytes.data(), key.bytes.data()) != 0 ||
        sodium_memcmp(derived.bytes.data(), key.publicKey.bytes.data(), kKeyBytes) != 0) {
      read.error = KeyError::kKeysDisagree;
    } else {
      read.key = key;
    }
  }
  sodium_memzero(both.data(), both.size());
  return read;
}

}  // namespace teacher
