// SPDX-License-Identifier: GPL-3.0-or-later
// Fixed-point numbers with a decimal comma, built from their digits.
#include "texts/fixed_point_text.h"

#include <string>

namespace texts {

std::string fixedPointText(std::int64_t units, int decimals, std::string_view sign) {
  std::uint64_t scale = 1;
  for (int i = 0; i < decimals; ++i)
    scale *= 10;
  // The magnitude in unsigned arithmetic, so that the most negative value
  // has one too.
  const std::uint64_t magnitude =
      units < 0 ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
  std::string out = units < 0 ? "-" : "";
  out += std::to_string(magnitude / scale);
  if (decimals <= 0)
    return out;
  const std::string fraction = std::to_string(magnitude % scale);
  out += sign;
  out.append(static_cast<std::size_t>(decimals) - fraction.size(), '0');
  out += fraction;
  return out;
}

}  // namespace texts
