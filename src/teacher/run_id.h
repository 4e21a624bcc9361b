// SPDX-License-Identifier: GPL-3.0-or-later
// A run's random identifier: 128 bits from the system's random source as 32
// lowercase hexadecimal digits, made once per run. Two journals that hold the
// same identifier were written by the same run: one is a copy.
#pragma once

#include <string>

#include "teacher_record/record_text.h"

namespace teacher {

std::string newRunId();

}  // namespace teacher
