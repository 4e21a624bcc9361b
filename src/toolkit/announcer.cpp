// SPDX-License-Identifier: GPL-3.0-or-later
// Hands a message to the screen reader through an unseen notification.
#include "toolkit/announcer.h"

#include <QAccessible>

#include "toolkit/accessibility.h"

namespace toolkit {

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
  installAccessibility();
  setObjectName(QStringLiteral("Announcer"));
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(0, 0, 0, 0);
  // Explicitly hidden, so that showing the window does not show it.
  hide();
}

Announcer::~Announcer() = default;

void Announcer::say(const QString& message) {
  if (message.isEmpty())
    return;
  message_ = message;
  if (!QAccessible::isActive())
    return;
  // The new name first, so that a reader that keeps names in a cache has
  // it before it asks what has shown.
  QAccessibleEvent renamed(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&renamed);
  QAccessibleEvent shown(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

}  // namespace toolkit
