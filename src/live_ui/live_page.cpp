// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the tab and keeps it up with the curve and the journal.
#include "live_ui/live_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>

#include "journal_store/journal_session.h"
#include "live_curve/live_plot.h"
#include "live_ui/live_curve_view.h"
#include "plots/plot_panel.h"
#include "plots/plot_view.h"
#include "texts/live_texts.h"
#include "toolkit/qt_text.h"
#include "toolkit/timer.h"

namespace live_ui {

namespace {

constexpr QSize kSmallPlot(260, 190);
// The least room the tab's contents take before they scroll.
constexpr QSize kLeastInside(660, 400);

}  // namespace

LivePage::LivePage(const texts::Lexicon& lexicon, const live::LiveCurve* curve,
                   journal_store::JournalSession& session, QWidget* parent)
    : QWidget(parent),
      lexicon_(lexicon),
      curve_(curve),
      session_(session),
      note_(new QLabel),
      saturation_(new plots::PlotPanel(lexicon, plots::PlotKind::Saturation)),
      stopping_(new plots::PlotPanel(lexicon, plots::PlotKind::Stopping)),
      timer_(new QTimer(this)) {
  setObjectName(QStringLiteral("LivePage"));
  // The live curve on the left with its legend under it; the journal's two
  // plots stacked on the right, smaller than beside their tables (their
  // results are the tables' own).
  // In a scroll area, so that the tab asks the window for no room of its
  // own: a window made small scrolls it.
  auto* scroll = new QScrollArea;
  scroll->setObjectName(QStringLiteral("LiveScroll"));
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setFocusPolicy(Qt::NoFocus);  // Tab goes on to the curve
  auto* inside = new QWidget;
  inside->setMinimumSize(kLeastInside);
  scroll->setWidget(inside);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(scroll);
  auto* layout = new QHBoxLayout(inside);
  auto* left = new QVBoxLayout;
  note_->setObjectName(QStringLiteral("LiveNote"));
  note_->setWordWrap(true);
  note_->setTextFormat(Qt::PlainText);
  if (curve_) {
    view_ = new LiveCurveView(lexicon, this);
    view_->setAccessibleName(toolkit::fromUtf8(texts::liveTabText(lexicon)));
    left->addWidget(view_, 1);
    note_->setText(toolkit::fromUtf8(texts::liveLegendText(lexicon)));
  } else {
    note_->setText(toolkit::fromUtf8(texts::liveOffText(lexicon)));
    left->addStretch(1);
  }
  left->addWidget(note_);
  layout->addLayout(left, 1);
  auto* right = new QVBoxLayout;
  for (plots::PlotPanel* panel : {saturation_, stopping_}) {
    panel->view()->setMinimumSize(kSmallPlot);
    panel->view()->chart()->legend()->hide();  // the tables' plots name their marks
    panel->setResultsShown(false);
    right->addWidget(panel, 1);
  }
  layout->addLayout(right, 1);
  timer_->setInterval(toolkit::kTickIntervalMs);
  connect(timer_, &QTimer::timeout, this, [this] { refresh(); });
  connect(&session_, &journal_store::JournalSession::changed, this, [this] {
    journalChanged_ = true;
    if (isVisible())
      refresh();
  });
}

void LivePage::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  refresh();
  if (curve_)
    timer_->start();
}

void LivePage::hideEvent(QHideEvent* event) {
  timer_->stop();
  QWidget::hideEvent(event);
}

void LivePage::refresh() {
  const live::LiveKey key = curve_ ? curve_->key() : live::LiveKey{};
  const bool lightChanged = !(key == shownKey_);
  if (curve_ && (curve_->revision() != shownRevision_ || journalChanged_)) {
    view_->show(live::livePlotOf(lexicon_, *curve_, session_.journal()));
    shownRevision_ = curve_->revision();
  }
  if (journalChanged_ || lightChanged)
    redrawJournalPlots();
  shownKey_ = key;
  journalChanged_ = false;
}

void LivePage::redrawJournalPlots() {
  if (!curve_) {
    // Without the curve the present light is not followed: the plots show
    // the journal's latest series at its latest point's light.
    const auto& points = session_.journal().points();
    live::LiveKey latest;
    if (!points.empty())
      latest = {points.back().settings.intensity, points.back().settings.frequency, true, 0};
    const live::JournalViews views = live::journalViewsOf(lexicon_, latest, session_.journal());
    saturation_->showSaturation(&views.saturation);
    stopping_->showStopping(&views.stopping);
    return;
  }
  const live::JournalViews views =
      live::journalViewsOf(lexicon_, curve_->key(), session_.journal());
  saturation_->showSaturation(&views.saturation);
  stopping_->showStopping(&views.stopping);
}

}  // namespace live_ui
