// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the process's memory, which holds the hidden work functions or the
// teacher's secret key, out of core dumps and away from other processes of
// the same user that would read it through ptrace or /proc/PID/mem.
#pragma once

namespace teacher {

// prctl(PR_SET_DUMPABLE, 0) and a core size limit of 0 (RLIMIT_CORE), for
// the rest of the run; false when the system refused either.
bool forbidCoreDumps();

// Whether the process is not dumpable now.
bool coreDumpsForbidden();

}  // namespace teacher
