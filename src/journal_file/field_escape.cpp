// SPDX-License-Identifier: GPL-3.0-or-later
// The field escapes of the journal's lines, with a strict UTF-8 check so
// that stray bytes are escaped rather than copied.
#include "journal_file/field_escape.h"

namespace journal {
namespace {

// Escaping walks the text from left to right: plain ASCII and whole valid UTF-8 sequences are
// copied, and what remains is escaped byte by byte. The backslash itself is always escaped, so
// unescapeField can take any backslash as the start of an escape and restore the same bytes.
constexpr std::string_view kHexDigits = "0123456789ABCDEF";

bool isContinuation(unsigned char c) {
  return c >= 0x80 && c <= 0xBF;
}

// The length of the valid UTF-8 sequence of two to four bytes at text[i],
// or 0 when none starts there (overlong forms and surrogates are invalid).
std::size_t sequenceLength(std::string_view text, std::size_t i) {
  // Past the end this gives 0, which no range below accepts, so a sequence cut short by the end of
  // the text fails without a separate length check.
  const auto byte = [&](std::size_t k) {
    return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0;
  };
  const unsigned char lead = byte(0);
  const unsigned char second = byte(1);
  // C0 and C1 are left out because they could only start overlong forms of ASCII.
  if (lead >= 0xC2 && lead <= 0xDF) {
    return isContinuation(second) ? 2 : 0;
  }
  if (lead >= 0xE0 && lead <= 0xEF) {
    // After E0 a second byte below A0 would be overlong; after ED one above 9F would be a
    // surrogate.
    const bool ok = lead == 0xE0   ? second >= 0xA0 && second <= 0xBF
                    : lead == 0xED ? second >= 0x80 && second <= 0x9F
                                   : isContinuation(second);
    return ok && isContinuation(byte(2)) ? 3 : 0;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    // After F0 a second byte below 90 would be overlong; after F4 one above 8F would pass
    // U+10FFFF.
    const bool ok = lead == 0xF0   ? second >= 0x90 && second <= 0xBF
                    : lead == 0xF4 ? second >= 0x80 && second <= 0x8F
                                   : isContinuation(second);
    return ok && isContinuation(byte(2)) && isContinuation(byte(3)) ? 4 : 0;
  }
  return 0;
}

void appendEscapedByte(std::string& out, unsigned char c) {
  switch (c) {
    case '\\':
      out += "\\\\";
      return;
    case '\t':
      out += "\\t";
      return;
    case '\n':
      out += "\\n";
      return;
    case '\r':
      out += "\\r";
      return;
    default:
      out += "\\x";
      out += kHexDigits[c >> 4];
      out += kHexDigits[c & 0x0F];
  }
}

int hexValue(char c) {
  const std::size_t at = kHexDigits.find(c >= 'a' && c <= 'f' ? static_cast<char>(c - 32) : c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

}  // namespace

std::string escapeField(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7F && c != '\\') {
      out += static_cast<char>(c);
      ++i;
    } else if (const std::size_t n = c >= 0x80 ? sequenceLength(text, i) : 0; n > 0) {
      out.append(text.substr(i, n));
      i += n;
    } else {
      // Just one byte is consumed, so a valid character right after a stray byte is still
      // recognised and copied.
      appendEscapedByte(out, c);
      ++i;
    }
  }
  return out;
}

std::optional<std::string> unescapeField(std::string_view field) {
  std::string out;
  out.reserve(field.size());
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] != '\\') {
      out += field[i];
      continue;
    }
    // A backslash at the very end gives '\0', which matches no escape and so is refused.
    const char kind = i + 1 < field.size() ? field[++i] : '\0';
    if (kind == '\\' || kind == 't' || kind == 'n' || kind == 'r') {
      out += kind == '\\' ? '\\' : kind == 't' ? '\t' : kind == 'n' ? '\n' : '\r';
    } else if (kind == 'x' && i + 2 < field.size() && hexValue(field[i + 1]) >= 0 &&
               hexValue(field[i + 2]) >= 0) {
      // For "\x1B" this is 1 * 16 + 11 = 27.
      out += static_cast<char>(hexValue(field[i + 1]) * 16 + hexValue(field[i + 2]));
      i += 2;
    } else {
      return std::nullopt;
    }
  }
  return out;
}

}  // namespace journal
