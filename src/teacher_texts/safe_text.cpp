// SPDX-License-Identifier: GPL-3.0-or-later
// A small UTF-8 decoder decides what each character is.
#include "teacher_texts/safe_text.h"

#include <array>
#include <cstdint>

namespace teacher {
namespace {

// Rewrites text for display without keeping any state between calls. escapeControls() walks the
// text with the strict decoder decodeAt() and replaces what would not show as itself, while
// shownWidth() and middleCut() only tell lead bytes from continuation bytes. On malformed UTF-8
// the two views can therefore differ, and widths are meaningful for text that is well formed or
// already escaped. spreadsheetSafe() looks at the start of a cell and leaves plain numbers alone.
constexpr std::string_view kEllipsis = "…";

// The code point at `text[at]` and its length in bytes; length 0 when the
// bytes there are no well-formed UTF-8.
struct Decoded {
  char32_t code = 0;
  std::size_t length = 0;
};

// `at` must be below text.size(), as the lead byte is read unchecked. Its high bits give the
// length, and each continuation byte adds six bits: E2 80 A6 goes from 0x2 to 0x80 to 0x2026, the
// ellipsis.
Decoded decodeAt(std::string_view text, std::size_t at) {
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80)
    return {lead, 1};
  std::size_t length = 0;
  char32_t code = 0;
  // The smallest code that needs this many bytes. It exposes overlong forms: C0 AF decodes to
  // 0x2F, which is below 0x80 and so refused.
  char32_t least = 0;
  if ((lead & 0xE0U) == 0xC0U) {
    length = 2, code = lead & 0x1FU, least = 0x80;
  } else if ((lead & 0xF0U) == 0xE0U) {
    length = 3, code = lead & 0x0FU, least = 0x800;
  } else if ((lead & 0xF8U) == 0xF0U) {
    length = 4, code = lead & 0x07U, least = 0x10000;
  } else {
    return {};
  }
  // A sequence cut off by the end of the text is refused before the loop can read past it.
  if (at + length > text.size())
    return {};
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0U) != 0x80U)
      return {};
    code = (code << 6) | (byte(at + i) & 0x3FU);
  }
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
    return {};
  return {code, length};
}

// Characters that change how the text around them shows.
bool invisibleControl(char32_t c) {
  return (c >= 0x80 && c <= 0x9F) || c == 0x061C || (c >= 0x200B && c <= 0x200F) ||
         (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x2069) || c == 0xFEFF;
}

// Fills from the right and pads with zeros: hex(0x7, 2) gives "07". Higher digits that do not fit
// are dropped, so the caller picks a sufficient count.
std::string hex(std::uint32_t value, int digits) {
  constexpr std::array<char, 16> kDigits = {'0', '1', '2', '3', '4', '5', '6', '7',
                                            '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
  std::string out(static_cast<std::size_t>(digits), '0');
  for (int i = digits - 1; i >= 0; --i, value >>= 4)
    out[static_cast<std::size_t>(i)] = kDigits[value & 0xFU];
  return out;
}

// Accepts an optional minus, digits and at most one separator after a digit. "-1,5" passes; "-",
// ",5", "1e5" and "1,5,2" do not.
bool isPlainNumber(std::string_view cell) {
  if (!cell.empty() && cell.front() == '-')
    cell.remove_prefix(1);
  if (cell == "∞")
    return true;
  bool digits = false;
  bool separator = false;
  for (const char c : cell) {
    if (c >= '0' && c <= '9') {
      digits = true;
    } else if ((c == ',' || c == '.') && digits && !separator) {
      separator = true;
    } else {
      return false;
    }
  }
  // `digits` is tested first: it proves the cell is not empty, which back() needs. "12," fails
  // here.
  return digits && cell.back() != ',' && cell.back() != '.';
}

}  // namespace

std::string escapeControls(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const Decoded d = decodeAt(text, at);
    // Only one byte is consumed, so decoding resumes at the very next one and a valid character
    // after a stray byte survives.
    if (d.length == 0) {
      out.append("\\x").append(hex(static_cast<unsigned char>(text[at]), 2));
      ++at;
      continue;
    }
    const char32_t c = d.code;
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\\') {
      // Doubling the backslash keeps a typed "\n" apart from an escaped line feed.
      out += "\\\\";
    } else if (c < 0x20 || c == 0x7F) {
      out.append("\\x").append(hex(c, 2));
    } else if (invisibleControl(c)) {
      out.append("\\u").append(hex(c, 4));
    } else {
      out.append(text.substr(at, d.length));
    }
    at += d.length;
  }
  return out;
}

std::size_t shownWidth(std::string_view text) {
  std::size_t width = 0;
  for (const char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0U) != 0x80U)
      ++width;
  }
  return width;
}

std::string middleCut(std::string_view text, std::size_t width) {
  const std::size_t shown = shownWidth(text);
  if (shown <= width)
    return std::string(text);
  if (width == 0)
    return {};
  // The byte offset of the character `n` (0-based) of `text`.
  const auto offsetOf = [&text](std::size_t n) {
    std::size_t at = 0;
    for (std::size_t seen = 0; at < text.size(); ++at) {
      // `seen` advances only on lead bytes, because && skips the increment for continuation bytes.
      if ((static_cast<unsigned char>(text[at]) & 0xC0U) != 0x80U && seen++ == n)
        return at;
    }
    return text.size();
  };
  // One place goes to the ellipsis and the tail gets the odd one: "photoeffect" at width 8 keeps 3
  // and 4 characters, "pho…fect".
  const std::size_t keep = width - 1;
  const std::size_t head = keep / 2;
  const std::size_t tail = keep - head;
  std::string out(text.substr(0, offsetOf(head)));
  out.append(kEllipsis).append(text.substr(offsetOf(shown - tail)));
  return out;
}

std::string spreadsheetSafe(std::string_view cell) {
  // The number test comes before the look at the first character, so "-1,5" stays a number while
  // "-1+2" gets the apostrophe.
  if (cell.empty() || isPlainNumber(cell))
    return std::string(cell);
  const char first = cell.front();
  if (first == '=' || first == '+' || first == '-' || first == '@' || first == '\t' ||
      first == '\r')
    return std::string("'").append(cell);
  return std::string(cell);
}

}  // namespace teacher
