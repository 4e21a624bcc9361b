// SPDX-License-Identifier: GPL-3.0-or-later
// Laying the report's document out on pages and painting them.
#include "report/report_printer.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDate>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QScreen>
#include <QTextDocument>
#include <QWidget>

#include "report/report_charts.h"
#include "report/report_document.h"
#include "texts/report_texts.h"
#include "toolkit/fonts.h"

namespace report {
namespace {

constexpr qreal kBodyPoints = 10.0;
constexpr qreal kFooterPoints = 8.0;
// Room under each page's text for its number, in points.
constexpr qreal kFooterRoom = 18.0;

void paintFooter(QPainter& painter, const QRectF& page, int number, int count, qreal perPoint) {
  QFont font(QString::fromLatin1(toolkit::kUiFamily));
  font.setPointSizeF(kFooterPoints);
  painter.setFont(font);
  painter.setPen(Qt::black);
  const QRectF footer(page.left(), page.bottom() - kFooterRoom * perPoint * 0.8, page.width(),
                      kFooterRoom * perPoint * 0.8);
  painter.drawText(
      footer, Qt::AlignRight | Qt::AlignBottom,
      QCoreApplication::translate("report::ReportPrinter", "стр. %1 из %2").arg(number).arg(count));
}

// Paints every page of `document`, laid out in `device`'s pixels with pages
// of `body`'s size.
void paintPages(QTextDocument& document, QPagedPaintDevice& device, QPainter& painter,
                const QSizeF& body, qreal perPoint) {
  const int count = document.pageCount();
  const QRectF page(0.0, 0.0, device.width(), device.height());
  for (int i = 0; i < count; ++i) {
    if (i > 0)
      device.newPage();
    painter.save();
    painter.translate(0.0, -body.height() * i);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(0.0, body.height() * i, body.width(), body.height());
    context.palette.setColor(QPalette::Text, Qt::black);
    painter.setClipRect(context.clip);
    document.documentLayout()->draw(&painter, context);
    painter.restore();
    paintFooter(painter, page, i + 1, count, perPoint);
  }
}

// The document's layout scales the lengths of its formats (margins,
// padding, rules) from the screen's pixels to the device's, so they are
// given in the screen's pixels.
qreal formatPixelsPerPoint() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return (screen ? screen->logicalDotsPerInchY() : 96.0) / 72.0;
}

}  // namespace

std::string todayText(const texts::Lexicon& lexicon) {
  const QDate today = QDate::currentDate();
  return texts::reportDateText(
      lexicon, today.toString(QStringLiteral("yyyy-MM-dd'T00:00:00Z'")).toStdString());
}

void printReport(const texts::Lexicon& lexicon, const ReportContent& content,
                 QPagedPaintDevice& device) {
  QPainter painter;
  if (!painter.begin(&device))
    return;
  const qreal perPoint = device.logicalDpiY() / 72.0;
  QTextDocument document;
  QFont font(QString::fromLatin1(toolkit::kUiFamily));
  font.setPointSizeF(kBodyPoints);
  document.setDefaultFont(font);
  document.documentLayout()->setPaintDevice(&device);
  document.setDocumentMargin(0.0);
  const QSizeF body(device.width(), device.height() - kFooterRoom * perPoint);
  document.setPageSize(body);
  ReportCharts charts(lexicon, content);
  charts.install(document);
  const std::vector<SectionBlocks> sections =
      writeReport(document, content, charts, formatPixelsPerPoint());
  keepSectionsTogether(document, sections);
  paintPages(document, device, painter, body, perPoint);
}

void setReportPage(QPagedPaintDevice& device) {
  device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(25.0, 15.0, 15.0, 15.0), QPageLayout::Millimeter));
}

bool saveReportPdf(const texts::Lexicon& lexicon, const ReportContent& content, const QString& path,
                   QString& error) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    error = file.errorString();
    return false;
  }
  {
    QPdfWriter writer(&file);
    writer.setResolution(600);
    writer.setTitle(QString::fromStdString(content.title));
    writer.setCreator(QStringLiteral("photoeffect ") + QString::fromStdString(content.version));
    setReportPage(writer);
    printReport(lexicon, content, writer);
  }
  if (!file.commit()) {
    error = file.errorString();
    return false;
  }
  return true;
}

void previewReport(const texts::Lexicon& lexicon, const ReportContent& content, QWidget* parent) {
  QPrinter printer(QPrinter::HighResolution);
  setReportPage(printer);
  QPrintPreviewDialog dialog(&printer, parent);
  dialog.setWindowTitle(
      QCoreApplication::translate("report::ReportPrinter", "Отчёт — предварительный просмотр"));
  if (parent)
    dialog.resize(parent->size() * 0.9);
  QObject::connect(
      &dialog, &QPrintPreviewDialog::paintRequested,
      [&lexicon, &content](QPrinter* target) { printReport(lexicon, content, *target); });
  dialog.exec();
}

}  // namespace report
