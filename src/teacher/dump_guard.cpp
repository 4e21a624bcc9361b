// SPDX-License-Identifier: GPL-3.0-or-later
// Linux's prctl and setrlimit.
#include "teacher/dump_guard.h"

#include <sys/prctl.h>
#include <sys/resource.h>

namespace teacher {

bool forbidCoreDumps() {
  // Kept rather than returned at once, so that the core limit is set even when prctl fails.
  const bool undumpable = ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) == 0;
  // The hard limit is 0 too, so an unprivileged process cannot raise it again.
  const struct rlimit none { 0, 0 };
  return ::setrlimit(RLIMIT_CORE, &none) == 0 && undumpable;
}

bool coreDumpsForbidden() {
  struct rlimit core {};
  return ::prctl(PR_GET_DUMPABLE, 0, 0, 0, 0) == 0 && ::getrlimit(RLIMIT_CORE, &core) == 0 &&
         core.rlim_cur == 0;
}

}  // namespace teacher
