// SPDX-License-Identifier: GPL-3.0-or-later
// The report's progress bar and its cancel button.
#include "journal_ui/report_progress.h"

#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>
#include <cmath>

namespace journal_ui {

namespace {

// Finer than whole percents, so that the bar moves smoothly: a fraction of 0.256 stands at 256.
constexpr int kSteps = 1000;

}  // namespace

ReportProgress::ReportProgress(QWidget* parent)
    : QWidget(parent), bar_(new QProgressBar), cancel_(new QPushButton(tr("Отменить отчёт"))) {
  setObjectName(QStringLiteral("ReportProgress"));
  bar_->setObjectName(QStringLiteral("ReportProgressBar"));
  bar_->setAccessibleName(tr("Отчёт готовится"));
  bar_->setRange(0, kSteps);
  bar_->setFormat(tr("Отчёт: %p%"));
  cancel_->setObjectName(QStringLiteral("CancelReport"));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(bar_);
  layout->addWidget(cancel_);
  // A click is only passed on; the bar stays visible until end() is called.
  connect(cancel_, &QPushButton::clicked, this, &ReportProgress::cancelled);
  // Hidden explicitly, so that showing the parent doesn't show it too.
  setVisible(false);
}

void ReportProgress::begin() {
  // end() leaves the last value in the bar, so it is emptied before it shows again.
  bar_->setValue(0);
  setVisible(true);
}

void ReportProgress::setFraction(double fraction) {
  // QProgressBar ignores values outside its range, hence the clamp: 1.2 fills the bar.
  bar_->setValue(static_cast<int>(std::lround(std::clamp(fraction, 0.0, 1.0) * kSteps)));
}

void ReportProgress::end() {
  setVisible(false);
}

}  // namespace journal_ui
