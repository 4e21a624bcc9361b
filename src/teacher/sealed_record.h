// SPDX-License-Identifier: GPL-3.0-or-later
// A work-function record sealed for the teacher: crypto_box_seal with the
// teacher's public key, so that only the secret key opens it and any change
// of a byte makes it fail to open.
//
// The plaintext is one line of ASCII, fields separated by single spaces:
//
//   photoeffect work function 2 run=<32 hex digits> seed=<decimal> series=<decimal>
//   origin=<start|drawn|typed> bits=<16 hex digits>
//
// "2" is the record's format; run is the run's random identifier; seed the
// seed of the run that made it (the journal's header or its continuation
// names the same); series the journal's series the work function holds for;
// origin where the value came from (model::WorkFunctionOrigin); bits the
// work function's IEEE 754 double, in electron-volts, as 16 lowercase
// hexadecimal digits (so it comes back to the bit). Format 1, which version
// 1.1.0 wrote, is the same line without the origin. In the journal the
// sealed box is written as base64 (RFC 4648, original alphabet).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/work_function_origin.h"
#include "teacher/teacher_keys.h"

namespace teacher {

struct WorkFunctionRecord {
  std::string run;
  std::uint64_t seed = 0;
  std::int32_t series = 1;
  double workFunction = 0.0;  // eV
  // None in a record of format 1, which did not say.
  std::optional<model::WorkFunctionOrigin> origin;
  friend bool operator==(const WorkFunctionRecord&, const WorkFunctionRecord&) = default;
};

// The plaintext of a record (of format 1 when it has no origin), and the
// record a plaintext of either format holds (nothing for a text that is not
// exactly such a line, or whose value is not finite).
std::string recordPlaintext(const WorkFunctionRecord& record);
std::optional<WorkFunctionRecord> parseRecordPlaintext(std::string_view text);

// The record sealed for `key`, as base64.
std::string sealRecord(const WorkFunctionRecord& record, const PublicKey& key);

// Why a sealed text gives no record.
enum class OpenError {
  kNone,
  kNotSealed,    // no base64, or too short or too long for a sealed record
  kDoesNotOpen,  // changed, or sealed for another key
  kNotARecord,   // it opens, but holds no record of this format
};

struct OpenedRecord {
  std::optional<WorkFunctionRecord> record;
  OpenError error = OpenError::kNone;
};

// Opens a sealed text from the journal with the teacher's secret key.
OpenedRecord openRecord(std::string_view sealed, const SecretKey& key);

}  // namespace teacher
