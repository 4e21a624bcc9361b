// SPDX-License-Identifier: GPL-3.0-or-later
// Looks a metal's work function up in the table.
#include "model/metals.h"

namespace model {

double workFunctionOf(Metal metal) {
  for (const MetalEntry& entry : kMetals) {
    if (entry.metal == metal)
      return entry.workFunction;
  }
  return 0.0;
}

}  // namespace model
