// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's key files as text, without their cryptography: the two
// lines of a key file, what a reader tolerates around them, and why a text
// is no key file. The desktop decodes the key's base64 line with libsodium,
// the page with libsodium's JavaScript build.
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
// and in which format; a reader takes format 1 only.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace teacher {

inline constexpr int kKeyFormat = 1;
inline constexpr std::size_t kKeyBytes = 32;

enum class KeyKind { kPublic, kSecret };

// Why a key file's text gives no key.
enum class KeyError {
  kNone,
  kNotAKeyFile,   // the first line is no key file's of this program
  kOtherKind,     // a public key where the secret one was asked for, or back
  kOtherFormat,   // a key file of a format this program does not read
  kMalformed,     // the key's line is missing, no base64, or of another length
  kKeysDisagree,  // the secret key's public half is not its own
};

// The text of a key file of `kind` whose key's line is `base64`.
std::string keyFileText(KeyKind kind, const std::string& base64);

// A key file's key line, or why the text has none.
struct KeyLine {
  KeyError error = KeyError::kNone;
  int format = kKeyFormat;  // the format the file named, for kOtherFormat
  std::string_view base64;  // into the text read
};

// The key line of a key file of `kind`: a byte-order mark, blanks around a
// line (a carriage return before a line feed among them), blank lines and a
// missing last line feed are taken as well. The line itself is not decoded
// here (kMalformed then is the decoder's to say, but for a missing line).
KeyLine keyLineOf(std::string_view text, KeyKind kind);

}  // namespace teacher
