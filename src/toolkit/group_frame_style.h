// SPDX-License-Identifier: GPL-3.0-or-later
// The application's style for a group box, with Fusion's frame read without
// loading every image format plugin.
#pragma once

#include <QImage>
#include <QProxyStyle>

namespace toolkit {

// Fusion draws a group box's frame from a PNG of Qt's resources that it
// loads with the format left to guess, and the guess loads every image
// format plugin of the system (SVG, JPEG, GIF, ICO: about 0.4 MiB of a
// window's start-up memory) to ask each of them first. This style draws the
// same PNG, read once with its format fixed, at the same place with the same
// borders; every other element, and every other style's frame, is the
// application style's own.
class GroupFrameStyle : public QProxyStyle {
 public:
  GroupFrameStyle();

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;

 private:
  QImage frame_;
};

}  // namespace toolkit
