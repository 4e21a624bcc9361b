// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the status bar's panel and frees it from the height its layout would ask.
#include "toolkit/status_bar.h"

#include <QLabel>
#include <QLayout>

namespace toolkit {

StatusBar::StatusBar(QWidget* parent) : QStatusBar(parent), panel_(new QLabel(this)) {
  // The active window frame's colour has no role of its own in QPalette; a
  // window's frame is drawn in its background colour, so Window stands in.
  setBackgroundRole(QPalette::Window);
  setAutoFillBackground(true);
  setSizeGripEnabled(true);

  panel_->setTextFormat(Qt::PlainText);
  panel_->setAlignment(Qt::AlignCenter);
  panel_->setFixedWidth(kPanelWidth);
  panel_->setFocusPolicy(Qt::NoFocus);
  addWidget(panel_);

  // QStatusBar's layout would hold the bar at the height of a line plus its
  // spacing, above the designed 19 px.
  if (layout())
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
  setMinimumSize(0, 0);
  resize(width(), kHeight);
}

StatusBar::~StatusBar() = default;

QString StatusBar::panelText() const {
  return panel_->text();
}

}  // namespace toolkit
