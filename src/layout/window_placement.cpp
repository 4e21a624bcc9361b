// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing the journal window's first place.
#include "layout/window_placement.h"

#include <algorithm>
#include <cstdint>

namespace layout {

namespace {

// The first column right of a box, and the first row below it.
int rightOf(const OverlayBox& box) {
  return box.left + box.width;
}
int below(const OverlayBox& box) {
  return box.top + box.height;
}

// A frame `width` wide from `left`, as high as `preferred` allows on the
// screen, its top level with the main window's where it fits.
OverlayBox besideAt(int left, int width, const OverlayBox& screen, const OverlayBox& main,
                    OverlaySize preferred) {
  const int height = std::min(preferred.height, screen.height);
  const int top = std::clamp(main.top, screen.top, below(screen) - height);
  return {left, top, width, height};
}

}  // namespace

OverlayBox journalPlace(const OverlayBox& screen, const OverlayBox& main, const OverlayBox& picture,
                        OverlaySize preferred) {
  const int rightRoom = rightOf(screen) - rightOf(main) - kWindowGap;
  const int leftRoom = main.left - screen.left - kWindowGap;
  const OverlayBox right =
      besideAt(rightOf(main) + kWindowGap, std::clamp(preferred.width, 1, std::max(1, rightRoom)),
               screen, main, preferred);
  const int leftWidth = std::clamp(preferred.width, 1, std::max(1, leftRoom));
  const OverlayBox left =
      besideAt(main.left - kWindowGap - leftWidth, leftWidth, screen, main, preferred);
  if (rightRoom >= kNarrowestBeside)
    return right;
  if (leftRoom >= kNarrowestBeside)
    return left;
  // Over the picture, up to its right and bottom edges, unless a side
  // leaves more room.
  const OverlayBox room{screen.left, screen.top,
                        std::min(rightOf(screen), rightOf(picture)) - screen.left,
                        std::min(below(screen), below(picture)) - screen.top};
  const int width = std::clamp(preferred.width, 1, std::max(1, room.width));
  const int height = std::clamp(preferred.height, 1, std::max(1, room.height));
  const OverlayBox over{rightOf(room) - width, below(room) - height, width, height};
  const auto area = [](const OverlayBox& r) {
    return static_cast<std::int64_t>(r.width) * r.height;
  };
  const OverlayBox side = rightRoom >= leftRoom ? right : left;
  return std::max(rightRoom, leftRoom) > 0 && area(side) > area(over) ? side : over;
}

}  // namespace layout
