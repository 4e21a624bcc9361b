// SPDX-License-Identifier: GPL-3.0-or-later
// The accessible interface of a status bar: the message it shows, which
// QStatusBar only paints, for a reader's command that reads the status bar.
#pragma once

#include <QAccessibleWidget>

class QStatusBar;

namespace toolkit {

// Role StatusBar, named by the message the bar shows (by the accessible name
// given while it shows none), so that a reader says "<message>, status bar"
// and then the bar's permanent widgets, as Orca's command does. Qt's own
// interface gives the accessible name before the message, so a bar named for
// readers would never say one. QStatusBar tells readers of each new message
// as a change of its name itself.
class StatusBarAccessible : public QAccessibleWidget {
 public:
  explicit StatusBarAccessible(QStatusBar* bar);

  QString text(QAccessible::Text t) const override;
};

}  // namespace toolkit
