// SPDX-License-Identifier: GPL-3.0-or-later
// The number syntax of the work-function dialog, read without a locale.
#pragma once

#include <optional>
#include <string_view>

namespace model {

// The value of `text` as a work function, or nothing when it is not a number
// of this syntax: leading spaces (the space character only), an optional "+"
// or "-", digits with at most one decimal separator among them ("." or the
// decimal comma "," that Russian keyboards and the bench's own readings
// write), an optional exponent ("e" or
// "E", an optional sign and at least one digit), and nothing after. A
// mantissa without digits reads 0 (".", "e5"); a text that is empty, only
// spaces, or ends right after the sign is not a number. The value is rounded
// to the nearest double; one that rounds beyond the largest double is not
// accepted, one that underflows gives 0 or a subnormal with its sign.
std::optional<double> parseWorkFunction(std::string_view text);

}  // namespace model
