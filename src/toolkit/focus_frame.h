// SPDX-License-Identifier: GPL-3.0-or-later
// The focus frame: a ring around the control that has the keyboard focus, plain to see on every
// panel colour.
#pragma once

#include <QColor>
#include <QFocusFrame>

namespace toolkit {

// A ring kWidth pixels wide, kMargin pixels outside the control it follows,
// in a dark blue that stands out from the button face, the yellow boxes and
// white alike, with a white line inside it that keeps it apart from a dark
// control frame. It sits beneath the control, so it never covers the
// control's own drawing; it takes no mouse input and is no object to
// assistive tools. Sizes are in device-independent pixels, so the ring
// scales with the display.
class FocusFrame : public QFocusFrame {
  Q_OBJECT

 public:
  static constexpr int kMargin = 3;
  static constexpr int kWidth = 2;
  static constexpr QColor kColor{0, 0, 160};

  explicit FocusFrame(QWidget* parent = nullptr);
  ~FocusFrame() override;

  // The control the ring surrounds when `focus` has the keyboard focus: the
  // spin edit for its line edit, else the focus widget itself; null for a
  // window or nothing.
  static QWidget* controlFor(QWidget* focus);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// Installs, once per process, the one focus frame that follows the keyboard
// focus from control to control and from window to window, and hides while
// no window of the program is active.
void installFocusFrame();

// The frame that follows the focus now, or null (none installed, or no
// control has the focus yet).
FocusFrame* currentFocusFrame();

}  // namespace toolkit
