// SPDX-License-Identifier: GPL-3.0-or-later
// The program's voice to a screen reader: a sentence spoken at once, while the keyboard focus stays
// where it is.
#pragma once

#include <QString>
#include <QWidget>

namespace toolkit {

// A child of the window whose news it tells, never shown on the screen:
// zero size, hidden, no focus, no mouse. To assistive tools it is a
// notification (AnnouncerAccessible) named by its latest message; say()
// renames it and tells that it is showing, which Orca speaks as
// "notification <message>", the same message again included, without
// moving its focus. Orca stays silent on alerts, on changes of a name or a
// description, on tooltips, status bars, label texts and live regions, and
// a message box would take the focus.
class Announcer : public QWidget {
  Q_OBJECT

 public:
  explicit Announcer(QWidget* parent);
  ~Announcer() override;

  // Tells the reader `message` (nothing when it is empty).
  void say(const QString& message);

  // The latest message said, empty until the first.
  QString message() const { return message_; }

 private:
  QString message_;
};

}  // namespace toolkit
