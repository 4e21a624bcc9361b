// SPDX-License-Identifier: GPL-3.0-or-later
// Sealing the record's line and opening it, with libsodium.
#include "teacher/sealed_record.h"

#include <sodium.h>

#include <vector>

#include "teacher/sodium_setup.h"

namespace teacher {
namespace {

// Longer than any record's plaintext (about 130 bytes), so that a journal's
// field cannot make the reader allocate much.
constexpr std::size_t kLongestPlaintext = 256;

}  // namespace

// The plaintext is sealed first and then encoded, so the journal gets printable text. sodium_init
// must have succeeded before the first libsodium call, hence requireSodium at the top.
std::string sealRecord(const WorkFunctionRecord& record, const PublicKey& key) {
  requireSodium();
  const std::string plain = recordPlaintext(record);
  // A sealed box is longer than its plaintext by crypto_box_SEALBYTES (48): 130 bytes give a box
  // of 178, which takes 240 base64 characters.
  std::vector<unsigned char> box(plain.size() + crypto_box_SEALBYTES);
  crypto_box_seal(box.data(), reinterpret_cast<const unsigned char*>(plain.data()), plain.size(),
                  key.bytes.data());
  std::string text(sodium_base64_ENCODED_LEN(box.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(text.data(), text.size(), box.data(), box.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  // sodium_base64_ENCODED_LEN counts the terminating zero, which must not become part of the
  // string.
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
  // The length is tested before decoding, so long input is refused cheaply. Given `end`, the
  // decoder stops at a foreign character without failing, so `end` must be compared with the
  // text's end. Requiring more than crypto_box_SEALBYTES keeps the subtraction below from wrapping
  // and refuses an empty plaintext.
  if (sealed.size() > sodium_base64_ENCODED_LEN(kLongestBox, sodium_base64_VARIANT_ORIGINAL) ||
      sodium_base642bin(box.data(), box.size(), sealed.data(), sealed.size(), nullptr, &size, &end,
                        sodium_base64_VARIANT_ORIGINAL) != 0 ||
      end != sealed.data() + sealed.size() || size <= crypto_box_SEALBYTES) {
    out.error = OpenError::kNotSealed;
    return out;
  }
  std::vector<unsigned char> plain(size - crypto_box_SEALBYTES);
  // Opening needs both halves of the pair, so key.publicKey must belong to key.bytes.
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
