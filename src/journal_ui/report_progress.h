// SPDX-License-Identifier: GPL-3.0-or-later
// How far a report is, on the journal window's status bar: a bar filling
// up and a button that stops it, shown only while a report is being made.
#pragma once

#include <QWidget>

class QProgressBar;
class QPushButton;

namespace journal_ui {

class ReportProgress : public QWidget {
  Q_OBJECT

 public:
  explicit ReportProgress(QWidget* parent = nullptr);

  QProgressBar* bar() const { return bar_; }
  QPushButton* cancelButton() const { return cancel_; }

  // Shows the bar empty, and the button.
  void begin();
  // Fills the bar to `fraction` of its length.
  void setFraction(double fraction);
  // Hides both.
  void end();

 signals:
  // The student pressed "Отменить".
  void cancelled();

 private:
  QProgressBar* bar_;
  QPushButton* cancel_;
};

}  // namespace journal_ui
