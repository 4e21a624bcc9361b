// SPDX-License-Identifier: GPL-3.0-or-later
// The plot panel: its view, its results and their redrawing.
#include "plots/plot_panel.h"

#include <QCoreApplication>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QScatterSeries>

#include "plots/curve_chart.h"
#include "plots/plot_view.h"
#include "plots/results_label.h"
#include "plots/saturation_chart.h"
#include "plots/stopping_chart.h"

namespace plots {
namespace {

// Shows one plot of the kind fixed at construction, with lines of results under it for the two
// kinds that have them. Each show method ignores a call meant for another kind; otherwise it keeps
// a copy of the data, updates the result lines at once where there are any, and marks the chart
// stale. The chart is redrawn right away only while the panel is visible, else at its next show
// event, from the kept copy.
QString viewName(PlotKind kind) {
  switch (kind) {
    case PlotKind::Curve:
      return QCoreApplication::translate("plots::PlotPanel", "График 1-А: фототок от напряжения");
    case PlotKind::Saturation:
      return QCoreApplication::translate("plots::PlotPanel",
                                         "График 1-1: фототок насыщения от интенсивности");
    case PlotKind::Stopping:
      return QCoreApplication::translate("plots::PlotPanel",
                                         "График 1-2: задерживающее напряжение от частоты");
  }
  return {};
}

}  // namespace

PlotPanel::PlotPanel(const texts::Lexicon& lexicon, PlotKind kind, QWidget* parent)
    : QWidget(parent),
      lexicon_(lexicon),
      kind_(kind),
      view_(new PlotView(lexicon, viewName(kind), this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view_, 1);
  // A curve panel makes neither label nor scroll area. That is why setResultsShown tests for the
  // area, while showSaturation and showStopping use the label only after their check of the kind.
  if (kind != PlotKind::Curve) {
    results_ =
        new ResultsLabel(kind == PlotKind::Stopping ? tr("Результаты") : tr("Наклон прямой"), this);
    results_->setContentsMargins(8, 4, 8, 6);
    // Where the panel is short the lines scroll, and the plot keeps its
    // least height.
    auto* area = new QScrollArea(this);
    area->setWidget(results_);
    // With no horizontal scroll bar the label has to follow the area's width, or its right end
    // could be out of reach.
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setFocusPolicy(Qt::NoFocus);
    // The size hint is the upper limit, so spare height goes to the plot.
    area->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    // Two lines of text plus the label's top and bottom margins, 4 + 6: a line spacing of 16 gives
    // 42.
    area->setMinimumHeight(2 * results_->fontMetrics().lineSpacing() + 10);
    layout->addWidget(area);
    resultsArea_ = area;
  }
  // Only the call for this panel's kind takes effect. It needs the label made above, and as the
  // panel is still hidden it leaves the empty chart to be drawn at the first showing.
  showCurve(nullptr);
  showSaturation(nullptr);
  showStopping(nullptr);
}

void PlotPanel::setResultsShown(bool shown) {
  if (resultsArea_)
    resultsArea_->setVisible(shown);
}

void PlotPanel::showCurve(const CurvePlotData* data) {
  if (kind_ != PlotKind::Curve)
    return;
  curve_ = data ? std::optional(*data) : std::nullopt;
  redrawWhenSeen();
}

void PlotPanel::showSaturation(const SaturationPlotData* data) {
  if (kind_ != PlotKind::Saturation)
    return;
  saturation_ = data ? std::optional(*data) : std::nullopt;
  // Without data, the fit of an empty input supplies the outcome to word, so the line never keeps
  // an earlier group's result.
  results_->setLines({saturationLine(lexicon_, data ? data->outcome : fit::fitSaturation({}))});
  redrawWhenSeen();
}

void PlotPanel::showStopping(const StoppingPlotData* data) {
  if (kind_ != PlotKind::Stopping)
    return;
  stopping_ = data ? std::optional(*data) : std::nullopt;
  results_->setLines(data ? planckLines(lexicon_, *data)
                          : planckLines(lexicon_, fit::fitPlanck({})));
  redrawWhenSeen();
}

void PlotPanel::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Showing the panel again with unchanged data costs no redraw.
  if (stale_)
    redraw();
}

void PlotPanel::redrawWhenSeen() {
  stale_ = true;
  if (isVisible())
    redraw();
}

void PlotPanel::redraw() {
  // The pointer leads into the kept optional, so it holds only until the next show call replaces
  // the data.
  const auto orNull = [](const auto& data) { return data ? &*data : nullptr; };
  switch (kind_) {
    case PlotKind::Curve:
      fillCurveChart(lexicon_, *view_->chart(), orNull(curve_), view_->palette());
      break;
    case PlotKind::Saturation:
      fillSaturationChart(lexicon_, *view_->chart(), orNull(saturation_), view_->palette());
      break;
    case PlotKind::Stopping:
      fillStoppingChart(lexicon_, *view_->chart(), orNull(stopping_), view_->palette());
      break;
  }
  stale_ = false;
  // Every point set of the new chart tells its clicks.
  for (QAbstractSeries* series : view_->chart()->series()) {
    // A redraw brings new series, so the connection is made anew each time. Only x is passed on,
    // so points that share an x are not told apart.
    if (auto* points = qobject_cast<QScatterSeries*>(series))
      connect(points, &QScatterSeries::clicked, this,
              [this](const QPointF& at) { emit pointClicked(at.x()); });
  }
}

}  // namespace plots
