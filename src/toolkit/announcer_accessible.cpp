// SPDX-License-Identifier: GPL-3.0-or-later
// Names the announcer's notification by its latest message.
#include "toolkit/announcer_accessible.h"

#include "toolkit/announcer.h"

namespace toolkit {

AnnouncerAccessible::AnnouncerAccessible(Announcer* announcer)
    : QAccessibleWidget(announcer, QAccessible::Notification) {}

QString AnnouncerAccessible::text(QAccessible::Text t) const {
  switch (t) {
    case QAccessible::Name:
      return static_cast<const Announcer*>(widget())->message();
    case QAccessible::Description:
      return {};
    default:
      return QAccessibleWidget::text(t);
  }
}

}  // namespace toolkit
