// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing the journal window's first place.
#include "journal_ui/window_placement.h"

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
  if (rightRoom >= kNarrowestBeside) {
    return besideAt(main.right() + 1 + kWindowGap, std::min(preferred.width(), rightRoom), screen,
                    main, preferred);
  }
  if (leftRoom >= kNarrowestBeside) {
    const int width = std::min(preferred.width(), leftRoom);
    return besideAt(main.left() - kWindowGap - width, width, screen, main, preferred);
  }
  // Over the picture, up to its right and bottom edges.
  const QRect room(screen.topLeft(), QPoint(std::min(screen.right(), picture.right()),
                                            std::min(screen.bottom(), picture.bottom())));
  const int width = std::clamp(preferred.width(), 1, std::max(1, room.width()));
  const int height = std::clamp(preferred.height(), 1, std::max(1, room.height()));
  return {room.right() + 1 - width, room.bottom() + 1 - height, width, height};
}

}  // namespace journal_ui
