// SPDX-License-Identifier: GPL-3.0-or-later
// Laying the report's document out on pages part by part and painting them.
#include "report/report_layout.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QScreen>
#include <QTextDocument>

#include "report/report_charts.h"
#include "report/report_document.h"
#include "toolkit/fonts.h"

namespace report {
namespace {

// Lays a report out as a text document for one paged device and paints it page by page. The
// constructor joins content, document, charts and writer; layOutNext() has the writer add to the
// document until laidOut(), after which paintPage() can show a page. The document is one tall
// column in device pixels, page n starting at n times the body height.
constexpr qreal kBodyPoints = 10.0;
constexpr qreal kFooterPoints = 8.0;
// Room under each page's text for its number, in points.
constexpr qreal kFooterRoom = 18.0;

// The document's layout scales the lengths of its formats (margins,
// padding, rules) from the screen's pixels to the device's, so they are
// given in the screen's pixels.
qreal formatPixelsPerPoint() {
  // Without a screen, 96 / 72 gives 1.33 pixels per point, so 3 points of padding become 4 pixels.
  const QScreen* screen = QGuiApplication::primaryScreen();
  return (screen ? screen->logicalDotsPerInchY() : 96.0) / 72.0;
}

}  // namespace

// The body is the page less the footer's strip, 18 * 600 / 72 = 150 pixels at 600 dots per inch.
// The writer refers to the content, document and charts held here, so it is made last and, as the
// last member, destroyed first.
ReportLayout::ReportLayout(const texts::Lexicon& lexicon, ReportContent content,
                           QPagedPaintDevice& device)
    : lexicon_(lexicon),
      content_(std::move(content)),
      device_(device),
      pagePixels_(device.width(), device.height()),
      dotsPerInch_(device.logicalDpiY()),
      body_(device.width(), device.height() - kFooterRoom * device.logicalDpiY() / 72.0),
      perPoint_(device.logicalDpiY() / 72.0),
      document_(std::make_unique<QTextDocument>()),
      charts_(std::make_unique<ReportCharts>(lexicon_)) {
  QFont font(QString::fromLatin1(toolkit::kUiFamily));
  font.setPointSizeF(kBodyPoints);
  document_->setDefaultFont(font);
  document_->documentLayout()->setPaintDevice(&device);
  document_->setDocumentMargin(0.0);
  document_->setPageSize(body_);
  charts_->install(*document_);
  writer_ = std::make_unique<ReportWriter>(*document_, content_, *charts_, formatPixelsPerPoint());
}

ReportLayout::~ReportLayout() = default;

// The call that lays out the last part already returns false; a table longer than kRowsAtOnce can
// take several calls.
bool ReportLayout::layOutNext() {
  return writer_->writeNext();
}

void ReportLayout::layOutAll() {
  while (layOutNext()) {
  }
}

bool ReportLayout::laidOut() const {
  return writer_->done();
}

double ReportLayout::progress() const {
  return writer_->progress();
}

int ReportLayout::pageCount() const {
  return document_->pageCount();
}

void ReportLayout::paintPage(QPainter& painter, int page) const {
  const int count = pageCount();
  painter.save();
  painter.translate(0.0, -body_.height() * page);
  QAbstractTextDocumentLayout::PaintContext context;
  context.clip = QRectF(0.0, body_.height() * page, body_.width(), body_.height());
  context.palette.setColor(QPalette::Text, Qt::black);
  painter.setClipRect(context.clip);
  document_->documentLayout()->draw(&painter, context);
  // Undoes the shift and the clip, which would displace or cut off the footer placed below in page
  // coordinates.
  painter.restore();

  QFont font(QString::fromLatin1(toolkit::kUiFamily));
  font.setPointSizeF(kFooterPoints);
  painter.setFont(font);
  painter.setPen(Qt::black);
  const QRectF footer(0.0, device_.height() - kFooterRoom * perPoint_ * 0.8, device_.width(),
                      kFooterRoom * perPoint_ * 0.8);
  painter.drawText(footer, Qt::AlignRight | Qt::AlignBottom,
                   QCoreApplication::translate("report::ReportPrinter", "стр. %1 из %2")
                       .arg(page + 1)
                       .arg(count));
}

// Page breaks were set for this exact size and resolution, so both must be equal.
bool ReportLayout::suits(const QPagedPaintDevice& device) const {
  return QSize(device.width(), device.height()) == pagePixels_ &&
         device.logicalDpiY() == dotsPerInch_;
}

}  // namespace report
