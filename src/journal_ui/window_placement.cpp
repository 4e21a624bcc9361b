// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing the journal window's first place and the main window's beside it.
#include "journal_ui/window_placement.h"

#include <algorithm>

namespace journal_ui {

namespace {

qint64 area(const QRect& r) {
  return r.isEmpty() ? 0 : static_cast<qint64>(r.width()) * r.height();
}

// A frame `width` wide from `left`, as high as `preferred` allows on the
// screen, its top level with the main window's where it fits.
QRect besideAt(int left, int width, const QRect& screen, const QRect& main,
               const QSize& preferred) {
  const int height = std::min(preferred.height(), screen.height());
  const int top = std::clamp(main.top(), screen.top(), screen.bottom() + 1 - height);
  return {left, top, width, height};
}

// Beside `main` on the right (or on the left), `width` wide.
QRect rightOf(const QRect& main, int width, const QRect& screen, const QSize& preferred) {
  return besideAt(main.right() + 1 + kWindowGap, width, screen, main, preferred);
}

QRect leftOf(const QRect& main, int width, const QRect& screen, const QSize& preferred) {
  return besideAt(main.left() - kWindowGap - width, width, screen, main, preferred);
}

// Below the picture and left of the controls, as large as `preferred`
// allows, its corner at the screen's left under the picture.
QRect overTheGuide(const QRect& screen, const QRect& picture, const QRect& controls,
                   const QSize& preferred) {
  const QRect room(QPoint(screen.left(), picture.bottom() + 1),
                   QPoint(std::min(screen.right(), controls.left() - 1), screen.bottom()));
  if (room.isEmpty())
    return {};
  return {room.topLeft(), preferred.boundedTo(room.size())};
}

}  // namespace

WindowPlaces journalPlace(const QRect& screen, const MainWindowPlace& main,
                          const QSize& preferred) {
  const QRect& frame = main.frame;
  const int rightRoom = screen.right() - frame.right() - kWindowGap;
  const int leftRoom = frame.left() - screen.left() - kWindowGap;
  if (rightRoom >= preferred.width())
    return {rightOf(frame, preferred.width(), screen, preferred), frame.topLeft()};
  if (leftRoom >= preferred.width())
    return {leftOf(frame, preferred.width(), screen, preferred), frame.topLeft()};

  // Both side by side, the main window moved sideways as little as it takes.
  const int room = screen.width() - frame.width() - kWindowGap;
  if (main.movable && room >= kNarrowestBeside) {
    const int width = std::min(preferred.width(), room);
    const int leftForRight =
        std::min(frame.left(), screen.right() + 1 - kWindowGap - width - frame.width());
    const int leftForLeft = std::max(frame.left(), screen.left() + width + kWindowGap);
    const bool right = frame.left() - leftForRight <= leftForLeft - frame.left();
    const QRect moved(QPoint(right ? leftForRight : leftForLeft, frame.top()), frame.size());
    return {
        right ? rightOf(moved, width, screen, preferred) : leftOf(moved, width, screen, preferred),
        moved.topLeft()};
  }

  // Over the guide panel: the main window in the screen's top right corner
  // when it may move, so that the room below its picture is the largest.
  const QPoint shift = main.movable
                           ? QPoint(screen.right() - frame.right(), screen.top() - frame.top())
                           : QPoint(0, 0);
  const QRect guide = overTheGuide(screen, main.picture.translated(shift),
                                   main.controls.translated(shift), preferred);
  const QPoint mainTopLeft = frame.topLeft() + shift;
  // A main window that stays may leave a side larger than that.
  const QRect side = rightRoom >= leftRoom
                         ? rightOf(frame, std::max(1, rightRoom), screen, preferred)
                         : leftOf(frame, std::max(1, leftRoom), screen, preferred);
  const bool sideRoom = std::max(rightRoom, leftRoom) > 0;
  if (sideRoom && (guide.isEmpty() || (!main.movable && area(side) > area(guide))))
    return {side, mainTopLeft};
  if (guide.isEmpty())
    return {QRect(screen.topLeft(), preferred.boundedTo(screen.size())), mainTopLeft};
  return {guide, mainTopLeft};
}

}  // namespace journal_ui
