// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing the journal window's first place and the main window's beside it.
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

std::int64_t area(const OverlayBox& box) {
  return box.width <= 0 || box.height <= 0 ? 0 : static_cast<std::int64_t>(box.width) * box.height;
}

OverlayBox moved(const OverlayBox& box, int dx, int dy) {
  return {box.left + dx, box.top + dy, box.width, box.height};
}

// A frame `width` wide from `left`, as high as `preferred` allows on the
// screen, its top level with the main window's where it fits.
OverlayBox besideAt(int left, int width, const OverlayBox& screen, const OverlayBox& main,
                    OverlaySize preferred) {
  const int height = std::min(preferred.height, screen.height);
  const int top = std::clamp(main.top, screen.top, below(screen) - height);
  return {left, top, width, height};
}

// Beside `main` on the right (or on the left), `width` wide.
OverlayBox rightSide(const OverlayBox& main, int width, const OverlayBox& screen,
                     OverlaySize preferred) {
  return besideAt(rightOf(main) + kWindowGap, width, screen, main, preferred);
}

OverlayBox leftSide(const OverlayBox& main, int width, const OverlayBox& screen,
                    OverlaySize preferred) {
  return besideAt(main.left - kWindowGap - width, width, screen, main, preferred);
}

// Below the picture and left of the controls, as large as `preferred`
// allows, its corner at the screen's left under the picture.
OverlayBox overTheGuide(const OverlayBox& screen, const OverlayBox& picture,
                        const OverlayBox& controls, OverlaySize preferred) {
  const int width = std::min(rightOf(screen), controls.left) - screen.left;
  const int height = below(screen) - below(picture);
  if (width <= 0 || height <= 0)
    return {};
  return {screen.left, below(picture), std::min(preferred.width, width),
          std::min(preferred.height, height)};
}

}  // namespace

WindowPlaces journalPlace(const OverlayBox& screen, const MainWindowPlace& main,
                          OverlaySize preferred) {
  const OverlayBox& frame = main.frame;
  const int rightRoom = rightOf(screen) - rightOf(frame) - kWindowGap;
  const int leftRoom = frame.left - screen.left - kWindowGap;
  if (rightRoom >= preferred.width)
    return {rightSide(frame, preferred.width, screen, preferred), frame.left, frame.top};
  if (leftRoom >= preferred.width)
    return {leftSide(frame, preferred.width, screen, preferred), frame.left, frame.top};

  // Both side by side, the main window moved sideways as little as it takes.
  const int room = screen.width - frame.width - kWindowGap;
  if (main.movable && room >= kNarrowestBeside) {
    const int width = std::min(preferred.width, room);
    const int leftForRight =
        std::min(frame.left, rightOf(screen) - kWindowGap - width - frame.width);
    const int leftForLeft = std::max(frame.left, screen.left + width + kWindowGap);
    const bool right = frame.left - leftForRight <= leftForLeft - frame.left;
    const OverlayBox aside = moved(frame, (right ? leftForRight : leftForLeft) - frame.left, 0);
    return {right ? rightSide(aside, width, screen, preferred)
                  : leftSide(aside, width, screen, preferred),
            aside.left, aside.top};
  }

  // Over the guide panel: the main window in the screen's top right corner
  // when it may move, so that the room below its picture is the largest.
  const int dx = main.movable ? rightOf(screen) - rightOf(frame) : 0;
  const int dy = main.movable ? screen.top - frame.top : 0;
  const OverlayBox guide =
      overTheGuide(screen, moved(main.picture, dx, dy), moved(main.controls, dx, dy), preferred);
  const int mainLeft = frame.left + dx;
  const int mainTop = frame.top + dy;
  // A main window that stays may leave a side larger than that.
  const OverlayBox side = rightRoom >= leftRoom
                              ? rightSide(frame, std::max(1, rightRoom), screen, preferred)
                              : leftSide(frame, std::max(1, leftRoom), screen, preferred);
  const bool sideRoom = std::max(rightRoom, leftRoom) > 0;
  if (sideRoom && (area(guide) == 0 || (!main.movable && area(side) > area(guide))))
    return {side, mainLeft, mainTop};
  if (area(guide) == 0)
    return {{screen.left, screen.top, std::min(preferred.width, screen.width),
             std::min(preferred.height, screen.height)},
            mainLeft,
            mainTop};
  return {guide, mainLeft, mainTop};
}

}  // namespace layout
