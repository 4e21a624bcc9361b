// The plot panel: its view, its results and their redrawing.
#include "journal_ui/plot_panel.h"

#include <QVBoxLayout>

#include "journal_ui/curve_chart.h"
#include "journal_ui/plot_view.h"
#include "journal_ui/results_label.h"
#include "journal_ui/saturation_chart.h"
#include "journal_ui/stopping_chart.h"

namespace journal_ui {
namespace {

// One panel class serves several kinds of plot: the kind given at construction picks the view's
// name and decides whether there is a results label. Each show method returns at once on a panel
// of another kind, then refills the chart, restyles the view and, where there is a label, rewrites
// its lines.
QString viewName(PlotKind kind) {
  switch (kind) {
    case PlotKind::Curve:
      return QStringLiteral("График 1-А: фототок от напряжения");
    case PlotKind::Saturation:
      return QStringLiteral("График 1-1: фототок насыщения от интенсивности");
    case PlotKind::Stopping:
      return QStringLiteral("График 1-2: задерживающее напряжение от частоты");
  }
  return {};
}

}  // namespace

PlotPanel::PlotPanel(PlotKind kind, QWidget* parent)
    : QWidget(parent), kind_(kind), view_(new PlotView(viewName(kind), this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view_, 1);
  if (kind != PlotKind::Curve) {
    results_ = new ResultsLabel(
        kind == PlotKind::Stopping ? QStringLiteral("Результаты") : QStringLiteral("Наклон прямой"),
        this);
    results_->setContentsMargins(8, 4, 8, 6);
    layout->addWidget(results_);
  }
  // Just the call that matches the kind gets through, so the panel starts in its no-data state.
  // The label must exist by now, since two of these write to it.
  showCurve(nullptr);
  showSaturation(nullptr);
  showStopping(nullptr);
}

void PlotPanel::showCurve(const CurvePlotData* data) {
  if (kind_ != PlotKind::Curve)
    return;
  FillCurveChart(*view_->chart(), data);
  view_->restyle();
}

void PlotPanel::showSaturation(const SaturationPlotData* data) {
  if (kind_ != PlotKind::Saturation)
    return;
  FillSaturationChart(*view_->chart(), data);
  view_->restyle();
  // Null data gives the outcome of a fit over no points, which replaces the lines of the previous
  // result.
  results_->setLines({SaturationLine(data ? data->outcome : fit::FitSaturation({}))});
}

void PlotPanel::showStopping(const StoppingPlotData* data) {
  if (kind_ != PlotKind::Stopping)
    return;
  FillStoppingChart(*view_->chart(), data);
  view_->restyle();
  results_->setLines(PlanckLines(data ? data->outcome : fit::FitPlanck({})));
}

}  // namespace journal_ui
