// SPDX-License-Identifier: GPL-3.0-or-later
// A report made beside the bench: its steps taken on the event loop, a few
// milliseconds of them at a time, so that the bench's tick, its electrons and
// every window's events come between them, until it is done or stopped.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace journal_ui {

class ReportTask : public QObject {
  Q_OBJECT

 public:
  // `step` takes one step and says whether another follows; `progress` says
  // how far the work is, from 0 to 1.
  ReportTask(std::function<bool()> step, std::function<double()> progress,
             QObject* parent = nullptr);

  // The longest run of steps between two passes of the event loop: a step
  // begun within it is finished, so a slice lasts this and one step more.
  static constexpr int kSliceMilliseconds = 8;

  void start();
  // Takes no further step; finished(false) follows at once.
  void cancel();
  bool running() const { return timer_.isActive(); }

 signals:
  // After each slice, how far the work is.
  void progressed(double fraction);
  // The last step was taken (`done`), or the task was cancelled.
  void finished(bool done);

 private:
  void runSlice();

  std::function<bool()> step_;
  std::function<double()> progress_;
  QTimer timer_;
};

}  // namespace journal_ui
