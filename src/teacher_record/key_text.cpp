// SPDX-License-Identifier: GPL-3.0-or-later
// A key file's two lines, written and read.
#include "teacher_record/key_text.h"

#include <charconv>
#include <vector>

namespace teacher {
namespace {

constexpr std::string_view kMagic = "photoeffect teacher ";
constexpr std::string_view kPublicKind = "public";
constexpr std::string_view kSecretKind = "secret";
constexpr std::string_view kFormatWords = " key, format ";
constexpr int kLargestFormat = 999999;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBlanks = " \t\r\v\f";

KeyLine refused(KeyError error, int format = kKeyFormat) {
  KeyLine line;
  line.error = error;
  line.format = format;
  return line;
}

std::string_view wordOf(KeyKind kind) {
  return kind == KeyKind::kPublic ? kPublicKind : kSecretKind;
}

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

KeyLine headerOf(std::string_view line, std::string_view kind) {
  if (line.substr(0, kMagic.size()) != kMagic)
    return refused(KeyError::kNotAKeyFile);
  line.remove_prefix(kMagic.size());
  const std::string_view other = kind == kPublicKind ? kSecretKind : kPublicKind;
  const bool ours = line.substr(0, kind.size()) == kind;
  if (!ours && line.substr(0, other.size()) != other)
    return refused(KeyError::kNotAKeyFile);
  line.remove_prefix(kind.size());  // both kinds' words are six letters long
  if (line.substr(0, kFormatWords.size()) != kFormatWords)
    return refused(KeyError::kNotAKeyFile);
  line.remove_prefix(kFormatWords.size());
  int format = 0;
  const auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), format);
  if (line.empty() || ec != std::errc() || end != line.data() + line.size() || format < 0 ||
      format > kLargestFormat)
    return refused(KeyError::kNotAKeyFile);
  if (!ours)
    return refused(KeyError::kOtherKind, format);
  if (format != kKeyFormat)
    return refused(KeyError::kOtherFormat, format);
  return refused(KeyError::kNone, format);
}

}  // namespace

std::string keyFileText(KeyKind kind, const std::string& base64) {
  return std::string(kMagic) + std::string(wordOf(kind)) + std::string(kFormatWords) +
         std::to_string(kKeyFormat) + "\n" + base64 + "\n";
}

KeyLine keyLineOf(std::string_view text, KeyKind kind) {
  const std::vector<std::string_view> lines = linesOf(text);
  if (lines.empty())
    return refused(KeyError::kNotAKeyFile);
  KeyLine line = headerOf(lines.front(), wordOf(kind));
  if (line.error != KeyError::kNone)
    return line;
  if (lines.size() != 2)
    return refused(KeyError::kMalformed, line.format);
  line.base64 = lines[1];
  return line;
}

}  // namespace teacher
