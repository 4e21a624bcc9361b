// SPDX-License-Identifier: GPL-3.0-or-later
// The settings of the points that journal_recorder writes, shared with the
// test that reads them back.
#pragma once

#include "model/bench_readings.h"

namespace journal_ui_test {

inline model::BenchSettings recorderSettings(int i) {
  return {100 + i, 600 + 10 * i, 1040, true};
}

inline constexpr double kRecorderWorkFunction = 2.0;

}  // namespace journal_ui_test
