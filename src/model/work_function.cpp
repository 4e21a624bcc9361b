// SPDX-License-Identifier: GPL-3.0-or-later
// The work-function table's bands and the draw through them.
#include "model/work_function.h"

#include <cstddef>

#include "numeric/extended.h"

namespace model {

namespace {

// The upper bounds of the first sixteen bands, the multiples of 0.059 written
// as decimals so that each is the nearest extended-precision value to it.
constexpr std::array<numeric::Extended, 16> kBandBounds = {
    0.059L, 0.118L, 0.177L, 0.236L, 0.295L, 0.354L, 0.413L, 0.472L,
    0.531L, 0.59L,  0.649L, 0.708L, 0.767L, 0.826L, 0.885L, 0.944L};

}  // namespace

double workFunctionForDraw(double r) {
  const numeric::Extended draw = r;
  for (std::size_t band = 0; band < kBandBounds.size(); ++band) {
    if (draw < kBandBounds[band])
      return kWorkFunctionTable[band];
  }
  return kWorkFunctionTable.back();
}

double pickWorkFunction(RandomSource& random) {
  return workFunctionForDraw(random.uniform());
}

}  // namespace model
