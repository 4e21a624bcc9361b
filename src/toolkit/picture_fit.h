// SPDX-License-Identifier: GPL-3.0-or-later
// How the picture control fits its bitmap into its area and maps its pixels, in plain C++.
#pragma once

#include <cmath>
#include <cstdint>

namespace toolkit {

// A rectangle of whole pixels: left and top edge, width and height.
struct FitRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  friend constexpr bool operator==(FitRect, FitRect) = default;
};

// Fits a landscape picture of pictureWidth x pictureHeight into a client area
// of clientWidth x clientHeight, stretched with its proportions kept and
// centred: first the full client width with the height truncated from it,
// then, if that height does not fit, the full client height with the width
// truncated from it; the offsets are the halved margins, truncated.
inline FitRect fitPicture(int pictureWidth, int pictureHeight, int clientWidth, int clientHeight) {
  if (pictureWidth <= 0 || pictureHeight <= 0 || clientWidth <= 0 || clientHeight <= 0)
    return {};
  const double aspect = static_cast<double>(static_cast<long double>(pictureWidth) / pictureHeight);
  std::int64_t width = clientWidth;
  auto height =
      static_cast<std::int64_t>(std::trunc(static_cast<long double>(clientWidth) / aspect));
  if (height > clientHeight) {
    height = clientHeight;
    width = static_cast<std::int64_t>(std::trunc(static_cast<long double>(clientHeight) * aspect));
  }
  FitRect fit;
  fit.width = static_cast<int>(width);
  fit.height = static_cast<int>(height);
  fit.left = static_cast<int>((clientWidth - width) / 2);
  fit.top = static_cast<int>((clientHeight - height) / 2);
  return fit;
}

// Nearest-neighbour mapping along one axis between a fitted span of
// `fittedSize` screen pixels and `pictureSize` picture pixels. Screen pixel
// `offset` (counted from the span's start) shows the picture pixel under its
// centre: floor((offset + 1/2) * pictureSize / fittedSize). Every paint and
// every repaint mark uses this one mapping.
constexpr int pictureIndexFor(int offset, int fittedSize, int pictureSize) {
  const std::int64_t numerator = (2 * static_cast<std::int64_t>(offset) + 1) * pictureSize;
  return static_cast<int>(numerator / (2 * static_cast<std::int64_t>(fittedSize)));
}

// The first screen offset whose picture pixel is `index` or later, under the
// same mapping: the smallest offset with (2 * offset + 1) * pictureSize >=
// 2 * index * fittedSize. Negative indices give offset 0.
constexpr int firstOffsetFor(int index, int fittedSize, int pictureSize) {
  const std::int64_t numerator =
      2 * static_cast<std::int64_t>(index) * fittedSize - static_cast<std::int64_t>(pictureSize);
  if (numerator <= 0)
    return 0;
  const std::int64_t denominator = 2 * static_cast<std::int64_t>(pictureSize);
  return static_cast<int>((numerator + denominator - 1) / denominator);
}

}  // namespace toolkit
