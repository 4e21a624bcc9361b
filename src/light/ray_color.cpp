// SPDX-License-Identifier: GPL-3.0-or-later
// The frequency bands of the ray colour.
#include "light/ray_color.h"

#include <array>

namespace light {

namespace {

// One band: frequencies from `from` to `to` THz, both included.
struct ColorBand {
  std::int32_t from;
  std::int32_t to;
  picture::Rgb color;
};

constexpr std::array<ColorBand, 7> kBands{{
    {kRedBandFrom, kRedBandTo, {255, 0, 0}},
    {401, 500, {194, 194, 0}},
    {501, 580, {0, 255, 0}},
    {581, 625, {0, 204, 255}},
    {626, 667, {0, 0, 255}},
    {668, 773, {255, 0, 255}},
    {kGreyBandFrom, kGreyBandTo, {128, 128, 128}},
}};

constexpr picture::Rgb kBlack{0, 0, 0};

}  // namespace

picture::Rgb rayColor(std::int32_t frequencyTHz) {
  for (const ColorBand& band : kBands) {
    if (frequencyTHz >= band.from && frequencyTHz <= band.to)
      return band.color;
  }
  return kBlack;
}

}  // namespace light
