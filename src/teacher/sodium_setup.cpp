// SPDX-License-Identifier: GPL-3.0-or-later
// sodium_init may be called any number of times from any thread; it returns
// 0 the first time, 1 afterwards, and -1 on failure.
#include "teacher/sodium_setup.h"

#include <sodium.h>

#include <stdexcept>

namespace teacher {

void requireSodium() {
  static const bool ready = sodium_init() >= 0;
  if (!ready)
    throw std::runtime_error("libsodium cannot be initialised");
}

}  // namespace teacher
