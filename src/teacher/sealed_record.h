// SPDX-License-Identifier: GPL-3.0-or-later
// A work-function record sealed for the teacher: crypto_box_seal with the
// teacher's public key, so that only the secret key opens it and any change
// of a byte makes it fail to open. The record's line is in
// teacher_record/record_text.h; in the journal the sealed box is written as
// base64 (RFC 4648, original alphabet).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "teacher/teacher_keys.h"
#include "teacher_record/record_text.h"

namespace teacher {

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
