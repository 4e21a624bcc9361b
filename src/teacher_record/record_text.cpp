// SPDX-License-Identifier: GPL-3.0-or-later
// The record's line, written and read.
#include "teacher_record/record_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace teacher {
namespace {

// The trailing space is part of the prefix, so once it is stripped the text begins with the
// format's digit.
constexpr std::string_view kMagic = "photoeffect work function ";
constexpr std::string_view kFormatWithoutOrigin = "1";
constexpr std::string_view kFormat = "2";

struct OriginWord {
  model::WorkFunctionOrigin origin;
  std::string_view word;
};
// Writer and reader share this one table, so a word added here is both written and accepted.
constexpr OriginWord kOriginWords[] = {
    {model::WorkFunctionOrigin::kStart, "start"},
    {model::WorkFunctionOrigin::kDrawn, "drawn"},
    {model::WorkFunctionOrigin::kTyped, "typed"},
    {model::WorkFunctionOrigin::kNamed, "named"},
};

// The bits of `from` as a `To` (std::bit_cast, which the page's C++ library
// lacks).
template <typename To, typename From>
To bitsOf(const From& from) {
  static_assert(sizeof(To) == sizeof(From));
  To to;
  std::memcpy(&to, &from, sizeof to);
  return to;
}

std::string_view wordOf(model::WorkFunctionOrigin origin) {
  for (const OriginWord& w : kOriginWords) {
    if (w.origin == origin)
      return w.word;
  }
  return "typed";  // an origin this format has no word for counts as chosen
}

std::optional<model::WorkFunctionOrigin> originOf(std::string_view word) {
  for (const OriginWord& w : kOriginWords) {
    if (w.word == word)
      return w.origin;
  }
  return std::nullopt;
}
// Takes " key=" and the value up to the next space (or the end) from `text`.
std::optional<std::string_view> field(std::string_view& text, std::string_view key) {
  // The length test comes first and covers the space, the key and the equals sign, which keeps the
  // indexing after it in range.
  if (text.size() < key.size() + 2 || text[0] != ' ' || text.substr(1, key.size()) != key ||
      text[key.size() + 1] != '=')
    return std::nullopt;
  text.remove_prefix(key.size() + 2);
  const std::size_t end = std::min(text.find(' '), text.size());
  const std::string_view value = text.substr(0, end);
  // The next field's leading space stays in `text`, because the next call demands it. From "
  // run=ab seed=7" the key "run" takes "ab" and leaves " seed=7"; a doubled space makes the next
  // call fail.
  text.remove_prefix(end);
  return value;
}

template <typename Int>
std::optional<Int> integerOf(std::string_view value, int base) {
  Int n{};
  const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n, base);
  // from_chars stops at the first character that is no digit, so the end must be checked too; a
  // number too large for Int comes back in `ec`.
  if (value.empty() || ec != std::errc() || end != value.data() + value.size())
    return std::nullopt;
  return n;
}

// Digits only; a decimal has no leading zero (the writer never makes one, so
// a record reads from one text only).
bool digitsOnly(std::string_view value, bool hex) {
  // A lone "0" passes, "07" does not.
  if (!hex && value.size() > 1 && value.front() == '0')
    return false;
  for (const char c : value) {
    const bool digit = c >= '0' && c <= '9';
    if (!digit && !(hex && c >= 'a' && c <= 'f'))
      return false;
  }
  return !value.empty();
}

}  // namespace

std::string recordPlaintext(const WorkFunctionRecord& record) {
  // to_chars writes no leading zeros, so the missing digits are put in front: 0.0 gives the single
  // digit "0" and gets 15 more. The parser insists on exactly 16.
  char bits[17] = {};
  const auto result =
      std::to_chars(bits, bits + 16, bitsOf<std::uint64_t>(record.workFunction), 16);
  std::string hex(16 - static_cast<std::size_t>(result.ptr - bits), '0');
  hex.append(bits, result.ptr);
  std::string line = std::string(kMagic) +
                     std::string(record.origin ? kFormat : kFormatWithoutOrigin) +
                     " run=" + record.run + " seed=" + std::to_string(record.seed) +
                     " series=" + std::to_string(record.series);
  if (record.origin)
    line += " origin=" + std::string(wordOf(*record.origin));
  return line + " bits=" + hex;
}

std::optional<WorkFunctionRecord> parseRecordPlaintext(std::string_view text) {
  if (text.substr(0, kMagic.size()) != kMagic)
    return std::nullopt;
  text.remove_prefix(kMagic.size());
  // Only the prefix is compared here. A format such as "21" passes as "2", but the "1" left over
  // makes the first field() fail, since it expects a space.
  const bool withOrigin = text.substr(0, kFormat.size()) == kFormat;
  if (!withOrigin && text.substr(0, kFormatWithoutOrigin.size()) != kFormatWithoutOrigin)
    return std::nullopt;
  text.remove_prefix(withOrigin ? kFormat.size() : kFormatWithoutOrigin.size());
  // The fields are taken strictly in the writer's order, each call shortening `text`; one that is
  // missing or out of place leaves its optional empty.
  const auto run = field(text, "run");
  const auto seed = field(text, "seed");
  const auto series = field(text, "series");
  std::optional<model::WorkFunctionOrigin> origin;
  if (withOrigin) {
    const auto word = field(text, "origin");
    if (!word || !(origin = originOf(*word)))
      return std::nullopt;
  }
  const auto bits = field(text, "bits");
  // Text left after the bits refuses the line, so nothing can be appended to a record.
  if (!run || !seed || !series || !bits || !text.empty() || !isRunId(*run) ||
      !digitsOnly(*seed, false) || !digitsOnly(*series, false) || bits->size() != 16 ||
      !digitsOnly(*bits, true))
    return std::nullopt;
  WorkFunctionRecord record;
  record.run = std::string(*run);
  const auto seedValue = integerOf<std::uint64_t>(*seed, 10);
  // digitsOnly() has already ruled out a sign, but not size: 2147483648 does not fit 32 bits and
  // refuses the record, as does series 0.
  const auto seriesValue = integerOf<std::int32_t>(*series, 10);
  const auto bitsValue = integerOf<std::uint64_t>(*bits, 16);
  if (!seedValue || !seriesValue || *seriesValue < 1 || !bitsValue)
    return std::nullopt;
  record.seed = *seedValue;
  record.series = *seriesValue;
  record.origin = origin;
  record.workFunction = bitsOf<double>(*bitsValue);
  // Sixteen valid digits can still spell no number: 7ff0000000000000 is infinity.
  if (!std::isfinite(record.workFunction))
    return std::nullopt;
  return record;
}

// Capital letters are refused, so an identifier has one spelling only.
bool isRunId(std::string_view text) {
  if (text.size() != kRunIdDigits)
    return false;
  for (const char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
      return false;
  }
  return true;
}

}  // namespace teacher
