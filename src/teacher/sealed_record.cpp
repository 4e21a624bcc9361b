// SPDX-License-Identifier: GPL-3.0-or-later
// The record's line, and sealing and opening it with libsodium.
#include "teacher/sealed_record.h"

#include <sodium.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include "teacher/run_id.h"
#include "teacher/sodium_setup.h"

namespace teacher {
namespace {

constexpr std::string_view kMagic = "photoeffect work function ";
constexpr std::string_view kFormatWithoutOrigin = "1";
constexpr std::string_view kFormat = "2";

struct OriginWord {
  model::WorkFunctionOrigin origin;
  std::string_view word;
};
constexpr OriginWord kOriginWords[] = {
    {model::WorkFunctionOrigin::kStart, "start"},
    {model::WorkFunctionOrigin::kDrawn, "drawn"},
    {model::WorkFunctionOrigin::kTyped, "typed"},
};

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
// Longer than any record's plaintext (about 130 bytes), so that a journal's
// field cannot make the reader allocate much.
constexpr std::size_t kLongestPlaintext = 256;

// Takes " key=" and the value up to the next space (or the end) from `text`.
std::optional<std::string_view> field(std::string_view& text, std::string_view key) {
  if (text.size() < key.size() + 2 || text[0] != ' ' || text.substr(1, key.size()) != key ||
      text[key.size() + 1] != '=')
    return std::nullopt;
  text.remove_prefix(key.size() + 2);
  const std::size_t end = std::min(text.find(' '), text.size());
  const std::string_view value = text.substr(0, end);
  text.remove_prefix(end);
  return value;
}

template <typename Int>
std::optional<Int> integerOf(std::string_view value, int base) {
  Int n{};
  const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n, base);
  if (value.empty() || ec != std::errc() || end != value.data() + value.size())
    return std::nullopt;
  return n;
}

// Digits only; a decimal has no leading zero (the writer never makes one, so
// a record reads from one text only).
bool digitsOnly(std::string_view value, bool hex) {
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
  char bits[17] = {};
  const auto result =
      std::to_chars(bits, bits + 16, std::bit_cast<std::uint64_t>(record.workFunction), 16);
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
  const bool withOrigin = text.substr(0, kFormat.size()) == kFormat;
  if (!withOrigin && text.substr(0, kFormatWithoutOrigin.size()) != kFormatWithoutOrigin)
    return std::nullopt;
  text.remove_prefix(withOrigin ? kFormat.size() : kFormatWithoutOrigin.size());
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
  if (!run || !seed || !series || !bits || !text.empty() || !isRunId(*run) ||
      !digitsOnly(*seed, false) || !digitsOnly(*series, false) || bits->size() != 16 ||
      !digitsOnly(*bits, true))
    return std::nullopt;
  WorkFunctionRecord record;
  record.run = std::string(*run);
  const auto seedValue = integerOf<std::uint64_t>(*seed, 10);
  const auto seriesValue = integerOf<std::int32_t>(*series, 10);
  const auto bitsValue = integerOf<std::uint64_t>(*bits, 16);
  if (!seedValue || !seriesValue || *seriesValue < 1 || !bitsValue)
    return std::nullopt;
  record.seed = *seedValue;
  record.series = *seriesValue;
  record.origin = origin;
  record.workFunction = std::bit_cast<double>(*bitsValue);
  if (!std::isfinite(record.workFunction))
    return std::nullopt;
  return record;
}

std::string sealRecord(const WorkFunctionRecord& record, const PublicKey& key) {
  requireSodium();
  const std::string plain = recordPlaintext(record);
  std::vector<unsigned char> box(plain.size() + crypto_box_SEALBYTES);
  crypto_box_seal(box.data(), reinterpret_cast<const unsigned char*>(plain.data()), plain.size(),
                  key.bytes.data());
  std::string text(sodium_base64_ENCODED_LEN(box.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(text.data(), text.size(), box.data(), box.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  text.resize(text.size() - 1);
  return text;
}

OpenedRecord openRecord(std::string_view sealed, const SecretKey& key) {
  requireSodium();
  OpenedRecord out;
  constexpr std::size_t kLongestBox = kLongestPlaintext + crypto_box_SEALBYTES;
  std::vector<unsigned char> box(kLongestBox);
  std::size_t size = 0;
  const char* end = nullptr;
  if (sealed.size() > sodium_base64_ENCODED_LEN(kLongestBox, sodium_base64_VARIANT_ORIGINAL) ||
      sodium_base642bin(box.data(), box.size(), sealed.data(), sealed.size(), nullptr, &size, &end,
                        sodium_base64_VARIANT_ORIGINAL) != 0 ||
      end != sealed.data() + sealed.size() || size <= crypto_box_SEALBYTES) {
    out.error = OpenError::kNotSealed;
    return out;
  }
  std::vector<unsigned char> plain(size - crypto_box_SEALBYTES);
  if (crypto_box_seal_open(plain.data(), box.data(), size, key.publicKey.bytes.data(),
                           key.bytes.data()) != 0) {
    out.error = OpenError::kDoesNotOpen;
    return out;
  }
  out.record = parseRecordPlaintext(
      std::string_view(reinterpret_cast<const char*>(plain.data()), plain.size()));
  if (!out.record)
    out.error = OpenError::kNotARecord;
  return out;
}

}  // namespace teacher
