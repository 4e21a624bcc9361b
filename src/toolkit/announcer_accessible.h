// SPDX-License-Identifier: GPL-3.0-or-later
// The accessible interface of the announcer: the notification that a screen reader speaks.
#pragma once

#include <QAccessibleWidget>

namespace toolkit {

class Announcer;

// Role Notification, named by the announcer's latest message, with no
// description (a reader would speak it after the message) and no children.
class AnnouncerAccessible : public QAccessibleWidget {
 public:
  explicit AnnouncerAccessible(Announcer* announcer);

  QString text(QAccessible::Text t) const override;
};

}  // namespace toolkit
