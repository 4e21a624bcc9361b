// SPDX-License-Identifier: GPL-3.0-or-later
// The line a sealed work-function record holds, and a run's identifier, as
// text: what the desktop seals with libsodium and the page with libsodium's
// JavaScript build (plain C++, no cryptography).
//
// The plaintext is one line of ASCII, fields separated by single spaces:
//
//   photoeffect work function 2 run=<32 hex digits> seed=<decimal> series=<decimal>
//   origin=<start|drawn|typed|named> bits=<16 hex digits>
//
// "2" is the record's format; run is the run's random identifier; seed the
// seed of the run that made it (the journal's header or its continuation
// names the same); series the journal's series the work function holds for;
// origin where the value came from (model::WorkFunctionOrigin); bits the
// work function's IEEE 754 double, in electron-volts, as 16 lowercase
// hexadecimal digits (so it comes back to the bit). Format 1, which version
// 1.1.0 wrote, is the same line without the origin.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/work_function_origin.h"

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

// A run's identifier: 32 lowercase hexadecimal digits (128 random bits).
inline constexpr std::size_t kRunIdDigits = 32;
bool isRunId(std::string_view text);

}  // namespace teacher
