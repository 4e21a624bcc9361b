// SPDX-License-Identifier: GPL-3.0-or-later
// The libFuzzer target for the sealed work-function record's reader: any
// text from a journal's sealed field is opened or refused without a crash or
// a hang, and says why it gives no record; any text read as a record's
// plaintext (of either format, with its origin or without) is accepted only
// when it is exactly the line the writer makes; and any text read as a key
// file gives a key only when that key's own file reads back to it.
//
// The key pair is made from a fixed seed (crypto_box_seed_keypair), so that
// the kept corpus holds records sealed for it that open. A record that opens
// is sealed again and must open to the same record; a plaintext that parses
// must be written back byte for byte, and seal and open to the same record.
#include <sodium.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "journal_checks.h"
#include "teacher/sealed_record.h"
#include "teacher/teacher_keys.h"

namespace {

const teacher::KeyPair& fixedPair() {
  static const teacher::KeyPair pair = [] {
    if (sodium_init() < 0)
      std::abort();
    teacher::KeyPair p;
    unsigned char seed[crypto_box_SEEDBYTES] = {'p', 'h', 'o', 't', 'o'};
    crypto_box_seed_keypair(p.publicKey.bytes.data(), p.secretKey.bytes.data(), seed);
    p.secretKey.publicKey = p.publicKey;
    return p;
  }();
  return pair;
}

bool sameRecord(const teacher::WorkFunctionRecord& a, const teacher::WorkFunctionRecord& b) {
  return a.run == b.run && a.seed == b.seed && a.series == b.series && a.origin == b.origin &&
         fuzz::sameBits(a.workFunction, b.workFunction);
}

// Seals `record` and opens it again.
void requireRoundTrip(const teacher::WorkFunctionRecord& record) {
  const teacher::KeyPair& pair = fixedPair();
  const teacher::OpenedRecord again =
      teacher::openRecord(teacher::sealRecord(record, pair.publicKey), pair.secretKey);
  fuzz::require(again.error == teacher::OpenError::kNone && again.record &&
                sameRecord(*again.record, record));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const teacher::KeyPair& pair = fixedPair();

  const teacher::OpenedRecord opened = teacher::openRecord(text, pair.secretKey);
  fuzz::require(opened.record.has_value() == (opened.error == teacher::OpenError::kNone));
  if (opened.record)
    requireRoundTrip(*opened.record);

  if (const auto record = teacher::parseRecordPlaintext(text)) {
    fuzz::require(teacher::recordPlaintext(*record) == text);
    requireRoundTrip(*record);
  }

  // The same text as a key file: a key read from it is written back as the
  // key file of that key, which reads to the same key.
  const teacher::PublicKeyRead pub = teacher::readPublicKey(text);
  fuzz::require(pub.key.has_value() == (pub.error == teacher::KeyError::kNone));
  if (pub.key)
    fuzz::require(teacher::readPublicKey(teacher::publicKeyText(*pub.key)).key == pub.key);
  const teacher::SecretKeyRead secret = teacher::readSecretKey(text);
  fuzz::require(secret.key.has_value() == (secret.error == teacher::KeyError::kNone));
  if (secret.key) {
    const teacher::SecretKeyRead again =
        teacher::readSecretKey(teacher::secretKeyText(*secret.key));
    fuzz::require(again.key && again.key->bytes == secret.key->bytes &&
                  again.key->publicKey == secret.key->publicKey);
  }
  return 0;
}
