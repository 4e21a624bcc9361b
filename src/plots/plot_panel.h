// SPDX-License-Identifier: GPL-3.0-or-later
// One of the journal's plots with the lines of its fit under it, as it
// stands beside its table: current against voltage (no fit), saturation
// current against intensity (the slope), or stopping voltage against
// frequency (h, A and the threshold).
#pragma once

#include <QWidget>
#include <optional>

#include "plot_data/plot_data.h"

namespace plots {

class PlotView;
class ResultsLabel;

enum class PlotKind { Curve, Saturation, Stopping };

class PlotPanel : public QWidget {
  Q_OBJECT

 public:
  // Its texts and numbers are in `lexicon`'s language; `lexicon` outlives it.
  PlotPanel(const texts::Lexicon& lexicon, PlotKind kind, QWidget* parent = nullptr);

  PlotKind kind() const { return kind_; }
  PlotView* view() const { return view_; }
  // The fit's lines; null for the current-voltage plot.
  ResultsLabel* results() const { return results_; }

  // Shows the plot of its kind from these numbers (null: nothing chosen
  // yet); a call for another kind is ignored. The results follow at once;
  // a hidden plot (another tab) is redrawn when it is next shown.
  void showCurve(const CurvePlotData* data);
  void showSaturation(const SaturationPlotData* data);
  void showStopping(const StoppingPlotData* data);

  // Whether the chart still waits for a redraw.
  bool stale() const { return stale_; }
  // Shows or hides the lines of the fit under the plot (a small plot whose
  // table shows them elsewhere goes without).
  void setResultsShown(bool shown);

 signals:
  // A point of the plot was clicked: `x` is where it stands on the plot's
  // horizontal axis (a stopping voltage's frequency, in THz).
  void pointClicked(double x);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void redrawWhenSeen();
  void redraw();

  const texts::Lexicon& lexicon_;
  PlotKind kind_;
  PlotView* view_;
  ResultsLabel* results_ = nullptr;
  QWidget* resultsArea_ = nullptr;
  std::optional<CurvePlotData> curve_;
  std::optional<SaturationPlotData> saturation_;
  std::optional<StoppingPlotData> stopping_;
  bool stale_ = true;
};

}  // namespace plots
