// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers as the bench's instruments write them: an integer part, the
// decimal sign and fixed fraction digits with leading zeros, whatever the
// C or Qt locale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace texts {

// A value in units of 10^-decimals with `sign` before its fraction: -214
// with 2 decimals and "," gives "-2,14", 5 with 3 gives "0,005", 7 with 0
// gives "7". `decimals` is 0 to 18.
std::string fixedPointText(std::int64_t units, int decimals, std::string_view sign);

}  // namespace texts
