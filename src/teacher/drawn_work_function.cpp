// SPDX-License-Identifier: GPL-3.0-or-later
// A draw from libsodium's uniform random source.
#include "teacher/drawn_work_function.h"

#include <sodium.h>

#include "teacher/sodium_setup.h"

namespace teacher {

double drawHiddenWorkFunction() {
  requireSodium();
  return workFunctionForDrawIndex(randombytes_uniform(kDrawCount));
}

}  // namespace teacher
