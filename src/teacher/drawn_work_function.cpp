// SPDX-License-Identifier: GPL-3.0-or-later
// Band k / 59 of the table, the last one taking what is left.
#include "teacher/drawn_work_function.h"

#include <sodium.h>

#include <algorithm>

#include "model/work_function.h"
#include "teacher/sodium_setup.h"

namespace teacher {

double workFunctionForDrawIndex(std::uint32_t k) {
  const std::size_t band =
      std::min<std::size_t>(k / kDrawsPerBand, model::kWorkFunctionTable.size() - 1);
  return model::kWorkFunctionTable[band];
}

double drawHiddenWorkFunction() {
  requireSodium();
  return workFunctionForDrawIndex(randombytes_uniform(kDrawCount));
}

}  // namespace teacher
