// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the sealed work-function record: its plaintext, and what opening
// gives for a record as sealed, changed, or sealed for another key.
#include <gtest/gtest.h>
#include <sodium.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "teacher/run_id.h"
#include "teacher/sealed_record.h"
#include "teacher/teacher_keys.h"

namespace {

using teacher::OpenError;
using teacher::WorkFunctionRecord;

// Has the form of a run identifier, 32 lowercase hex digits; a record line with another form of it
// is refused, as the cases with "run=X123" and "run=123" show.
constexpr const char* kRun = "0123456789abcdef0123456789abcdef";

using model::WorkFunctionOrigin;
// The four origins a record can name, written in its plaintext as start, drawn, typed and named.
// An empty optional is the fifth case: a record that says nothing of it.
constexpr auto kStart = WorkFunctionOrigin::kStart;
constexpr auto kDrawn = WorkFunctionOrigin::kDrawn;
constexpr auto kTyped = WorkFunctionOrigin::kTyped;
constexpr auto kNamed = WorkFunctionOrigin::kNamed;

TEST(SealedRecord, ThePlaintextGivesBackEveryFieldToTheBit) {
  // Values at the edges of their types, and numbers that a short decimal text would change: the
  // next double after 1.89, both zeros and 1e-300. The last record has no origin and so takes the
  // older form of the line.
  const std::vector<WorkFunctionRecord> records = {
      {kRun, 0, 1, 4.5, kStart},
      {kRun, std::numeric_limits<std::uint64_t>::max(), std::numeric_limits<std::int32_t>::max(),
       std::nextafter(1.89, 2.0), kDrawn},
      {kRun, 42, 7, 0.0, kTyped},
      {kRun, 42, 7, -0.0, kTyped},
      {kRun, 42, 8, 2.14, kNamed},
      {kRun, 1, 2, 1e-300, std::nullopt},
  };
  for (const WorkFunctionRecord& r : records) {
    const std::string text = teacher::recordPlaintext(r);
    const auto back = teacher::parseRecordPlaintext(text);
    ASSERT_TRUE(back) << text;
    EXPECT_EQ(back->run, r.run);
    EXPECT_EQ(back->seed, r.seed);
    EXPECT_EQ(back->series, r.series);
    EXPECT_EQ(back->origin, r.origin) << text;
    // 0.0 and -0.0 compare equal, so the comparison of values below would not notice a lost sign.
    EXPECT_EQ(std::signbit(back->workFunction), std::signbit(r.workFunction)) << text;
    EXPECT_EQ(back->workFunction, r.workFunction) << text;
  }
  const std::string tail = std::string(" run=") + kRun + " seed=12 series=3";
  // The bits are those of the IEEE 754 double in hex: 4.5 = 1.125 · 2², so the exponent field is
  // 1023 + 2 = 0x401 and the fraction 0.125 gives the digit 2, then zeros. The text is fixed here
  // because records already sealed must stay readable.
  EXPECT_EQ(teacher::recordPlaintext({kRun, 12, 3, 4.5, kStart}),
            "photoeffect work function 2" + tail + " origin=start bits=4012000000000000");
  EXPECT_EQ(teacher::recordPlaintext({kRun, 12, 3, 4.5, kDrawn}),
            "photoeffect work function 2" + tail + " origin=drawn bits=4012000000000000");
  EXPECT_EQ(teacher::recordPlaintext({kRun, 12, 3, 4.5, kTyped}),
            "photoeffect work function 2" + tail + " origin=typed bits=4012000000000000");
  EXPECT_EQ(teacher::recordPlaintext({kRun, 12, 3, 4.5, kNamed}),
            "photoeffect work function 2" + tail + " origin=named bits=4012000000000000");
  // Version 1.1.0's record, which says nothing of the origin, still reads.
  const std::string older = "photoeffect work function 1" + tail + " bits=4012000000000000";
  EXPECT_EQ(teacher::recordPlaintext({kRun, 12, 3, 4.5, std::nullopt}), older);
  const auto read = teacher::parseRecordPlaintext(older);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->workFunction, 4.5);
  EXPECT_FALSE(read->origin);
}

TEST(SealedRecord, APlaintextNotExactlyARecordLineGivesNoRecord) {
  const std::string good = teacher::recordPlaintext({kRun, 12, 3, 4.5, kTyped});
  // Changes the first occurrence of `from` in a fresh copy of the good line, so each case differs
  // from it in one place. If `from` is not there, replace throws std::out_of_range, and a case
  // that changes nothing cannot slip through.
  const auto swapped = [&good](const std::string& from, const std::string& to) {
    std::string text = good;
    return text.replace(text.find(from), from.size(), to);
  };
  // Without this the cases below would pass just as well with a parser that refuses everything.
  ASSERT_TRUE(teacher::parseRecordPlaintext(good));
  // A value has one accepted spelling, with no sign, leading zero, upper-case digit or extra
  // space. The version and the origin must agree: 1 without it, 2 with it. The numbers just past
  // the ranges are 2^64 for the seed and 2^31 for the series, which starts at 1.
  for (const std::string& bad : {
           std::string(),
           good + " ",
           good + "\n",
           swapped("work function 2", "work function 1"),
           swapped("work function 2", "work function 3"),
           swapped("work function 2", "work function 20"),
           swapped(" origin=typed", ""),
           swapped("origin=typed", "origin=Typed"),
           swapped("origin=typed", "origin=metal"),
           swapped("origin=typed", "origin="),
           swapped(" origin=typed bits=4012000000000000", " bits=4012000000000000 origin=typed"),
           "photoeffect work function 1 run=" + std::string(kRun) +
               " seed=12 series=3 origin=typed bits=4012000000000000",
           swapped("run=0123", "run=X123"),
           swapped("run=0123", "run=123"),
           swapped("seed=12", "seed=-12"),
           swapped("seed=12", "seed=+12"),
           swapped("seed=12", "seed=012"),
           swapped("series=3", "series=03"),
           swapped("seed=12", "seed=18446744073709551616"),
           swapped("series=3", "series=0"),
           swapped("series=3", "series=2147483648"),
           swapped("bits=4012000000000000", "bits=4012"),
           swapped("bits=4012000000000000", "bits=4012000000000000 "),
           swapped("bits=4012000000000000", "bits=7ff8000000000000"),  // NaN
           swapped("bits=4012000000000000", "bits=7ff0000000000000"),  // infinity
           swapped("bits=4012000000000000", "bits=4012ABCDEF000000"),
           swapped(" seed=12 series=3", " series=3 seed=12"),
           swapped(" seed=12", "  seed=12"),
       }) {
    EXPECT_FALSE(teacher::parseRecordPlaintext(bad)) << bad;
  }
}

TEST(SealedRecord, OnlyTheSecretKeyOfThePairOpensItAndAnyChangedCharacterBreaksIt) {
  const teacher::KeyPair pair = teacher::makeKeyPair();
  const WorkFunctionRecord record{teacher::newRunId(), 77, 2, 2.29, kDrawn};
  const std::string sealed = teacher::sealRecord(record, pair.publicKey);
  // The box is new each time, and tells nothing of the value.
  EXPECT_NE(teacher::sealRecord(record, pair.publicKey), sealed);
  EXPECT_EQ(sealed.find("2,29"), std::string::npos);
  EXPECT_EQ(sealed.find("2.29"), std::string::npos);

  const teacher::OpenedRecord opened = teacher::openRecord(sealed, pair.secretKey);
  EXPECT_EQ(opened.error, OpenError::kNone);
  ASSERT_TRUE(opened.record);
  EXPECT_EQ(*opened.record, record);

  // A wrong key gives the same error as a changed box, not kNotSealed: the text is well formed,
  // only it does not open.
  EXPECT_EQ(teacher::openRecord(sealed, teacher::makeKeyPair().secretKey).error,
            OpenError::kDoesNotOpen);
  const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  // Every character but the padding and the last (whose low bits base64
  // ignores), changed to another of the alphabet.
  const std::size_t data = sealed.find_last_not_of('=');
  for (std::size_t i = 0; i < data; ++i) {
    std::string changed = sealed;
    // Takes the next character of the alphabet, from '/' round to 'A'. The text so stays valid
    // base64, and the refusal has to come from the box's own authentication, not from the
    // decoding.
    changed[i] = alphabet[(alphabet.find(changed[i]) + 1) % alphabet.size()];
    const teacher::OpenedRecord broken = teacher::openRecord(changed, pair.secretKey);
    EXPECT_FALSE(broken.record) << i;
    EXPECT_EQ(broken.error, OpenError::kDoesNotOpen) << i;
  }
}

TEST(SealedRecord, WhatIsNoSealedRecordSaysSo) {
  const teacher::KeyPair pair = teacher::makeKeyPair();
  const std::string sealed = teacher::sealRecord({kRun, 1, 1, 4.5, kStart}, pair.publicKey);
  std::string starred = sealed;
  starred[0] = '*';
  // None of these can be a box: nothing at all; 8 characters, which are 6 bytes and fewer than a
  // sealed box adds to its text; a character outside base64; and 4096 characters, far longer than
  // a record needs.
  for (const std::string& text :
       {std::string(), std::string("c2VhbGVk"), starred, std::string(4096, 'A')}) {
    EXPECT_EQ(teacher::openRecord(text, pair.secretKey).error, OpenError::kNotSealed)
        << text.size();
  }
  // A box cut short or made longer by whole characters is still base64, and
  // opens no more.
  EXPECT_EQ(teacher::openRecord(sealed.substr(0, sealed.size() - 4), pair.secretKey).error,
            OpenError::kDoesNotOpen);
  // After padding, more characters would no longer be valid base64 and would test another error,
  // so the longer box is tried only when the text ends without '='.
  if (sealed.back() != '=') {
    EXPECT_EQ(teacher::openRecord(sealed + "AAAA", pair.secretKey).error, OpenError::kDoesNotOpen);
  }
  // A box that opens but holds another text.
  const std::string other = "photoeffect work function 2 whatever";
  // A sealed box is its text plus crypto_box_SEALBYTES. It is made here with libsodium directly,
  // since sealRecord takes a record and could not seal a text that is none.
  std::vector<unsigned char> box(other.size() + crypto_box_SEALBYTES);
  crypto_box_seal(box.data(), reinterpret_cast<const unsigned char*>(other.data()), other.size(),
                  pair.publicKey.bytes.data());
  std::string text(sodium_base64_ENCODED_LEN(box.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(text.data(), text.size(), box.data(), box.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  // The encoded length counts the terminating zero that sodium_bin2base64 writes; left in the
  // string, it would be a character outside base64.
  text.pop_back();
  EXPECT_EQ(teacher::openRecord(text, pair.secretKey).error, OpenError::kNotARecord);
}

TEST(RunId, IsThirtyTwoLowercaseHexDigitsAndNewEachTime) {
  const std::string a = teacher::newRunId();
  EXPECT_TRUE(teacher::isRunId(a)) << a;
  EXPECT_NE(teacher::newRunId(), a);
  // One case for each part of the rule: empty, 31 digits, an upper-case F, 33 digits, and a letter
  // past f.
  for (const char* bad :
       {"", "0123456789abcdef0123456789abcde", "0123456789abcdef0123456789abcdeF",
        "0123456789abcdef0123456789abcdefa", "0123456789abcdef0123456789abcdeg"}) {
    EXPECT_FALSE(teacher::isRunId(bad)) << bad;
  }
}

}  // namespace
