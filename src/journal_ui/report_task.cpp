// SPDX-License-Identifier: GPL-3.0-or-later
// Taking a report's steps in slices on the event loop.
#include "journal_ui/report_task.h"

#include <QElapsedTimer>

#include "toolkit/application.h"

namespace journal_ui {

ReportTask::ReportTask(std::function<bool()> step, std::function<double()> progress,
                       QObject* parent)
    : QObject(parent), step_(std::move(step)), progress_(std::move(progress)) {
  // A zero timer fires once the events waiting have been handled, ticks and
  // repaints included.
  timer_.setInterval(0);
  connect(&timer_, &QTimer::timeout, this, toolkit::guarded([this] { runSlice(); }));
}

void ReportTask::start() {
  timer_.start();
}

void ReportTask::cancel() {
  if (!timer_.isActive())
    return;
  timer_.stop();
  emit finished(false);
}

void ReportTask::runSlice() {
  QElapsedTimer slice;
  slice.start();
  bool more = true;
  // A step that throws ends the task, as a cancel would, before the error
  // box shows the error.
  try {
    while (more && slice.elapsed() < kSliceMilliseconds)
      more = step_();
  } catch (...) {
    cancel();
    throw;
  }
  emit progressed(progress_());
  if (!more) {
    timer_.stop();
    emit finished(true);
  }
}

}  // namespace journal_ui
