// SPDX-License-Identifier: GPL-3.0-or-later
// Paints the panel's background and bevels.
#include "toolkit/panel.h"

#include <QPainter>

#include "toolkit/accessibility.h"

namespace toolkit {

namespace {

// Draws a 1-px bevel along the edges of `r`: light above and left, dark
// below and right when raised, the other way round when lowered.
void drawBevel(QPainter& painter, const QRect& r, Bevel bevel, const QPalette& palette) {
  if (bevel == Bevel::None || r.width() < 1 || r.height() < 1)
    return;
  const QColor light = palette.color(QPalette::Light);
  const QColor dark = palette.color(QPalette::Dark);
  const QColor topLeft = bevel == Bevel::Raised ? light : dark;
  const QColor bottomRight = bevel == Bevel::Raised ? dark : light;
  painter.setPen(topLeft);
  painter.drawLine(r.topLeft(), r.topRight());
  painter.drawLine(r.topLeft(), r.bottomLeft());
  painter.setPen(bottomRight);
  painter.drawLine(r.bottomLeft(), r.bottomRight());
  painter.drawLine(r.topRight(), r.bottomRight());
}

}  // namespace

Panel::Panel(QWidget* parent, Bevel outer, Bevel inner)
    : QWidget(parent), outer_(outer), inner_(inner) {
  installAccessibility();
  setBackgroundRole(QPalette::Button);
  setAutoFillBackground(true);
}

Panel::~Panel() = default;

void Panel::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  QRect edge = rect();
  drawBevel(painter, edge, outer_, palette());
  if (outer_ != Bevel::None)
    edge.adjust(1, 1, -1, -1);
  drawBevel(painter, edge, inner_, palette());
}

}  // namespace toolkit
