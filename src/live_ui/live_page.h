// SPDX-License-Identifier: GPL-3.0-or-later
// The tab "Характеристика" of the journal window: the live curve of the
// present light and, under it, the journal's saturation currents against
// intensity and stopping voltages against frequency for that light.
#pragma once

#include <QWidget>
#include <cstdint>

#include "live_curve/live_curve.h"
#include "texts/lexicon.h"

class QLabel;
class QTimer;

namespace journal_store {
class JournalSession;
}  // namespace journal_store

namespace plots {
class PlotPanel;
}  // namespace plots

namespace live_ui {

class LiveCurveView;

// While it is in view it looks at the curve at the tick's rate and repaints
// only when the curve changed; the journal's plots are redrawn at each
// change of the journal and when the light changes. Hidden, it does nothing.
// With no curve (the teacher turned it off) it says so in place of it, and
// keeps the journal's plots.
class LivePage : public QWidget {
  Q_OBJECT

 public:
  // `curve` (null: off) and `session` outlive the page.
  LivePage(const texts::Lexicon& lexicon, const live::LiveCurve* curve,
           journal_store::JournalSession& session, QWidget* parent = nullptr);

  LiveCurveView* curveView() const { return view_; }
  QLabel* note() const { return note_; }
  plots::PlotPanel* saturation() const { return saturation_; }
  plots::PlotPanel* stopping() const { return stopping_; }

  // Looks at the curve now (the timer's work), redrawing what changed.
  void refresh();

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void redrawJournalPlots();

  const texts::Lexicon& lexicon_;
  const live::LiveCurve* curve_;
  journal_store::JournalSession& session_;
  LiveCurveView* view_ = nullptr;
  QLabel* note_;
  plots::PlotPanel* saturation_;
  plots::PlotPanel* stopping_;
  QTimer* timer_;
  std::uint64_t shownRevision_ = ~std::uint64_t{0};
  live::LiveKey shownKey_{};
  bool journalChanged_ = true;
};

}  // namespace live_ui
