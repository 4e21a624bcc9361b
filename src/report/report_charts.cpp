// SPDX-License-Identifier: GPL-3.0-or-later
// The report's plots: made once in a scene of their own, drawn wherever the
// document's layout puts them.
#include "report/report_charts.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsLayout>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>

#include "plots/chart_axes.h"
#include "plots/chart_fit.h"
#include "plots/chart_style.h"
#include "plots/curve_chart.h"
#include "plots/plot_export.h"
#include "plots/saturation_chart.h"
#include "plots/stopping_chart.h"

namespace report {
namespace {

constexpr int kObjectType = QTextFormat::UserObject + 13;
constexpr int kIndexProperty = QTextFormat::UserProperty + 1;
// The size the plots are laid out at, in their own pixels: its proportions
// are the plot's on the page, and at its width on A4 (kWidthOfText of the
// text's) a pixel is about a quarter of a millimetre, so the fonts print at
// about 9 pt.
constexpr QSizeF kDrawingSize(540.0, 350.0);
// The plot's width on the page, of the text's: small enough that a table of
// a few rows and its plot share a page with the next ones.
constexpr qreal kWidthOfText = 0.62;

template <typename Data>
const Data* orNull(const std::optional<Data>& data) {
  return data ? &*data : nullptr;
}

}  // namespace

ReportCharts::ReportCharts(const texts::Lexicon& lexicon, QObject* parent)
    : QObject(parent), lexicon_(lexicon) {}

void ReportCharts::install(QTextDocument& document) {
  document.documentLayout()->registerHandler(kObjectType, this);
}

void ReportCharts::insert(QTextCursor& cursor, const ReportSection& section) {
  const QPalette paper = plots::paperPalette();
  auto* chart = new QChart;
  plots::prepareChart(lexicon_, *chart);
  scenes_.push_back(std::make_unique<QGraphicsScene>());
  scenes_.back()->addItem(chart);
  chart->setGeometry(QRectF(QPointF(0.0, 0.0), kDrawingSize));
  switch (section.kind) {
    case ReportSection::Kind::Curve:
      plots::fillCurveChart(lexicon_, *chart, orNull(section.curvePlot), paper);
      break;
    case ReportSection::Kind::Saturation:
      plots::fillSaturationChart(lexicon_, *chart, orNull(section.saturationPlot), paper);
      break;
    case ReportSection::Kind::Stopping:
      plots::fillStoppingChart(lexicon_, *chart, orNull(section.stoppingPlot), paper);
      break;
  }
  // Laid out now, with each text in the form that fits there: the report
  // may be painted before the event loop runs again.
  for (int pass = 0; pass < 2; ++pass) {
    chart->layout()->activate();
    plots::fitTexts(*chart);
    // The legend lays its entries out again at a posted request.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  }
  chart->layout()->activate();
  QTextCharFormat format;
  format.setObjectType(kObjectType);
  format.setProperty(kIndexProperty, static_cast<int>(charts_.size()));
  charts_.push_back(chart);
  cursor.insertText(QString(QChar::ObjectReplacementCharacter), format);
}

QSizeF ReportCharts::intrinsicSize(QTextDocument* document, int, const QTextFormat&) {
  const qreal width =
      document->textWidth() > 0 ? document->textWidth() * kWidthOfText : kDrawingSize.width();
  return {width, width * kDrawingSize.height() / kDrawingSize.width()};
}

void ReportCharts::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                              const QTextFormat& format) {
  const int index = format.property(kIndexProperty).toInt();
  if (index < 0 || static_cast<std::size_t>(index) >= charts_.size())
    return;
  // A page's paint reaches the objects of a paragraph that begins on it but
  // was moved on to the next page; their items set clips of their own, so
  // the page's clip would not hold them. A plot is never split, so it is
  // drawn on the page that holds most of it.
  if (painter->hasClipping() &&
      painter->clipBoundingRect().intersected(rect).height() < rect.height() / 2)
    return;
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  plots::renderChart(*charts_[static_cast<std::size_t>(index)], *painter, rect);
  painter->restore();
}

}  // namespace report
