// SPDX-License-Identifier: GPL-3.0-or-later
// Band k / 59 of the table, the last one taking what is left, and a uniform
// draw by rejection.
#include "teacher_record/draw_index.h"

#include <algorithm>

#include "model/work_function.h"

namespace teacher {

double workFunctionForDrawIndex(std::uint32_t k) {
  const std::size_t band =
      std::min<std::size_t>(k / kDrawsPerBand, model::kWorkFunctionTable.size() - 1);
  return model::kWorkFunctionTable[band];
}

std::uint32_t uniformBelow(std::uint32_t bound, const std::function<std::uint32_t()>& word) {
  if (bound < 2)
    return 0;
  // 2^32 mod bound, computed in 32 bits.
  const std::uint32_t least = (1U + ~bound) % bound;
  std::uint32_t w = 0;
  do {
    w = word();
  } while (w < least);
  return w % bound;
}

}  // namespace teacher
