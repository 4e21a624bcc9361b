// SPDX-License-Identifier: GPL-3.0-or-later
// The period of the simulation's timer.
#pragma once

namespace toolkit {

// The tick period, in milliseconds. The bench asks its timer for a 1 ms
// period, but the window-system timer raises short periods and delivers
// ticks at its own granularity, about every 10 to 16 ms, merging the late
// ones. The electron animation moves one step per tick, so its pace is set by
// that granularity; we tick at that rate on purpose rather than asking for
// 1 ms and getting a rate that depends on the platform.
constexpr int kTickIntervalMs = 15;

}  // namespace toolkit
