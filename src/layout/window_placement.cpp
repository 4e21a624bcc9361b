// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing the journal window's first place.
#include "layout/window_placement.h"

#include <algorithm>

namespace journal_ui {

namespace {

// A frame `width` wide from `left`, as high as `preferred` allows on the
// screen, its top level with the main window's where it fits.
QRect besideAt(int left, int width, const QRect& screen, const QRect& main,
               const QSize& preferred) {
  const int height = std::min(preferred.height(), screen.height());
  const int top = std::clamp(main.top(), screen.top(), screen.bottom() + 1 - height);
  return {left, top, width, height};
}

}  // namespace

QRect journalPlace(const QRect& screen, const QRect& main, const QRect& picture,
                   const QSize& preferred) {
  const int rightRoom = screen.right() - main.right() - kWindowGap;
  const int leftRoom = main.left() - screen.left() - kWindowGap;
  const QRect right =
      besideAt(main.right() + 1 + kWindowGap,
               std::clamp(preferred.width(), 1, std::max(1, rightRoom)), screen, main, preferred);
  const int leftWidth = std::clamp(preferred.width(), 1, std::max(1, leftRoom));
  const QRect left =
      besideAt(main.left() - kWindowGap - leftWidth, leftWidth, screen, main, preferred);
  if (rightRoom >= kNarrowestBeside)
    return right;
  if (leftRoom >= kNarrowestBeside)
    return left;
  // Over the picture, up to its right and bottom edges, unless a side
  // leaves more room.
  const QRect room(screen.topLeft(), QPoint(std::min(screen.right(), picture.right()),
                                            std::min(screen.bottom(), picture.bottom())));
  const int width = std::clamp(preferred.width(), 1, std::max(1, room.width()));
  const int height = std::clamp(preferred.height(), 1, std::max(1, room.height()));
  const QRect over(room.right() + 1 - width, room.bottom() + 1 - height, width, height);
  const auto area = [](const QRect& r) { return static_cast<qint64>(r.width()) * r.height(); };
  const QRect side = rightRoom >= leftRoom ? right : left;
  return std::max(rightRoom, leftRoom) > 0 && area(side) > area(over) ? side : over;
}

}  // namespace journal_ui
