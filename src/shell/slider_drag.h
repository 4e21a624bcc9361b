// SPDX-License-Identifier: GPL-3.0-or-later
// Dragging the rheostat's slider indicator along its track with the mouse.
#pragma once

#include <QObject>
#include <QPoint>
#include <functional>

class QWidget;

namespace shell {

// Lets the mouse take the slider indicator and move it along the track: a
// press within a finger's width of the indicator (a box 34 px across and
// down around it) takes it where it stands; a press elsewhere on the
// rheostat (along the track, from the indicator's top to the track's bottom,
// a finger's height at least) moves it under the pointer and takes it there.
// Every move while the button is held asks for the slider position whose
// indicator stands under the pointer (as far as the track goes), and the
// release lets it go. The pointer shows a left-right arrow wherever a press
// would take the indicator. It moves nothing itself: `setPosition` sets the position field,
// whose handler moves the indicator, so a drag acts as a typed position.
class SliderDrag : public QObject {
  Q_OBJECT

 public:
  // `indicator` and `track` are children of `panel`; presses come from the
  // widgets given to watch().
  SliderDrag(QWidget* panel, QWidget* indicator, QWidget* track,
             std::function<void(int)> setPosition);

  // Takes the mouse events of `widget`, a child of the panel over the
  // indicator's neighbourhood.
  void watch(QWidget* widget);

  bool dragging() const { return dragging_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool takes(QPoint panelPoint) const;
  bool onTrack(QPoint panelPoint) const;
  void follow(QPoint panelPoint);

  QWidget* panel_;
  QWidget* indicator_;
  QWidget* track_;
  std::function<void(int)> setPosition_;
  bool dragging_ = false;
  int grabOffset_ = 0;  // pointer x less the indicator's left edge at the press
};

}  // namespace shell
