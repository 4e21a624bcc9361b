// SPDX-License-Identifier: GPL-3.0-or-later
// The slider indicator's drag: hit test, pointer shape, and the position
// under the pointer.
#include "shell/slider_drag.h"

#include <QMouseEvent>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "layout/overlay_layout.h"

namespace shell {

namespace {

// A finger's width, about 9 mm: 34 px at 96 dpi, in device-independent
// pixels, so the same on the screen at every scale. The 2 px indicator alone
// is too thin to hit.
constexpr int kFingerWidth = 34;

// `box` grown evenly on both sides to at least `least` pixels across and down.
QRect atLeast(QRect box, int least) {
  const int across = std::max(0, least - box.width());
  const int down = std::max(0, least - box.height());
  return box.adjusted(-across / 2, -down / 2, across - across / 2, down - down / 2);
}

}  // namespace

SliderDrag::SliderDrag(QWidget* panel, QWidget* indicator, QWidget* track,
                       std::function<void(int)> setPosition)
    : QObject(panel),
      panel_(panel),
      indicator_(indicator),
      track_(track),
      setPosition_(std::move(setPosition)) {
  indicator_->setCursor(Qt::SizeHorCursor);
  watch(indicator_);
}

void SliderDrag::watch(QWidget* widget) {
  widget->setMouseTracking(true);
  widget->installEventFilter(this);
}

bool SliderDrag::takes(QPoint panelPoint) const {
  return atLeast(indicator_->geometry(), kFingerWidth).contains(panelPoint);
}

bool SliderDrag::onTrack(QPoint panelPoint) const {
  // Along the track, as far as the indicator goes, and down from the
  // indicator's top to the track's bottom, a finger's height at least.
  const QRect indicator = indicator_->geometry();
  const QRect track = track_->geometry();
  const int top = std::min(indicator.top(), track.top());
  const int bottom = std::max(indicator.bottom(), track.bottom());
  const QRect rail(track.left(), top, track.width() + indicator.width(), bottom - top + 1);
  return atLeast(rail, kFingerWidth).contains(panelPoint);
}

void SliderDrag::follow(QPoint panelPoint) {
  setPosition_(
      layout::sliderForIndicatorLeft(panelPoint.x() - grabOffset_, track_->x(), track_->width()));
}

bool SliderDrag::eventFilter(QObject* watched, QEvent* event) {
  // The picture's every paint passes here too: the type is looked at first.
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
      type != QEvent::MouseButtonRelease)
    return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr)
    return false;
  const auto* mouse = static_cast<QMouseEvent*>(event);
  const QPoint at = widget->mapTo(panel_, mouse->position().toPoint());
  switch (type) {
    case QEvent::MouseButtonPress:
      if (mouse->button() != Qt::LeftButton)
        return false;
      if (takes(at)) {
        // Taken where it stands, at whatever distance from the pointer: the
        // position changes only when the pointer moves, and by as much.
        dragging_ = true;
        grabOffset_ = at.x() - indicator_->x();
        return true;
      }
      if (onTrack(at)) {
        // A press elsewhere on the rheostat moves the indicator under the
        // pointer, and holds it there for a drag.
        dragging_ = true;
        grabOffset_ = indicator_->width() / 2;
        follow(at);
        return true;
      }
      return false;
    case QEvent::MouseMove:
      if (dragging_) {
        follow(at);
        return true;
      }
      if (widget != indicator_) {
        if (takes(at) || onTrack(at))
          widget->setCursor(Qt::SizeHorCursor);
        else
          widget->unsetCursor();
      }
      return false;
    default:  // the release
      if (!dragging_ || mouse->button() != Qt::LeftButton)
        return false;
      dragging_ = false;
      return true;
  }
}

}  // namespace shell
