// SPDX-License-Identifier: GPL-3.0-or-later
// The hidden work function drawn from the system's random source instead of
// the run's seed, so that neither the seed nor the program's source tells
// it: the same table and the same bands as model::workFunctionForDraw.
#pragma once

#include "teacher_record/draw_index.h"

namespace teacher {

// One work function from randombytes_uniform(kDrawCount).
double drawHiddenWorkFunction();

}  // namespace teacher
