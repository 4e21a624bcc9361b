// SPDX-License-Identifier: GPL-3.0-or-later
// The animation's pause and single step on the main window: the commands
// with their keys, and at the status bar's right the words that say the
// bench stands and two small buttons.
#pragma once

#include <QObject>

class QAction;
class QLabel;
class QToolButton;
class QWidget;

namespace toolkit {
class Announcer;
}

namespace shell {

class BenchMenu;
class BenchWindow;

// While paused, the window's ticks read the controls and show the meters,
// so that records and the spoken readings go on, but no electron is emitted
// or moves; a step moves them by one tick. The keys: Space where the focus
// is on no control that takes Space itself (a text field types it, a button
// is clicked and the light switch's item chosen by it, as a screen reader's
// user switches the light), such as the picture, which takes the focus when
// clicked; Ctrl+Space anywhere in the window; F6 for a step. The buttons take
// the mouse.
class BenchPause : public QObject {
  Q_OBJECT

 public:
  explicit BenchPause(BenchWindow& form);
  ~BenchPause() override;

  // "Пауза", checked while paused (Space, Ctrl+Space), and "Шаг" (F6),
  // enabled only while paused.
  QAction* pauseAction() const { return pause_; }
  QAction* stepAction() const { return step_; }
  QToolButton* pauseButton() const { return pauseButton_; }
  QToolButton* stepButton() const { return stepButton_; }
  // "На паузе" at the status bar's right while paused, hidden while running.
  QLabel* pausedLabel() const { return pausedLabel_; }

  bool paused() const;
  void setPaused(bool paused);
  // One tick of the animation, while paused.
  void step();

  // Puts "Пауза" and "Шаг" into the window's context menu, before its
  // separator, and their keys without Space into `other` (the journal's
  // window, whose tables take Space).
  void joinMenu(BenchMenu& menu);
  void addKeysTo(QWidget& other);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void showState();

  BenchWindow& form_;
  QAction* pause_;
  QAction* step_;
  QToolButton* pauseButton_;
  QToolButton* stepButton_;
  QLabel* pausedLabel_;
  toolkit::Announcer* announcer_;
};

// Gives `form` its pause and step, owned by the window.
BenchPause* attachBenchPause(BenchWindow& form);

}  // namespace shell
