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

// How far beside the 2 px indicator a press still takes it, in pixels; the
// indicator alone is too thin to hit.
constexpr int kGrabReach = 4;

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
  const QRect reach =
      indicator_->geometry().adjusted(-kGrabReach, -kGrabReach / 2, kGrabReach, kGrabReach / 2);
  return reach.contains(panelPoint);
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
      if (mouse->button() != Qt::LeftButton || !takes(at))
        return false;
      // Taken where it stands: the position changes only when the pointer
      // moves.
      dragging_ = true;
      grabOffset_ = std::clamp(at.x() - indicator_->x(), 0, indicator_->width() - 1);
      return true;
    case QEvent::MouseMove:
      if (dragging_) {
        follow(at);
        return true;
      }
      if (widget != indicator_) {
        if (takes(at))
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
