// SPDX-License-Identifier: GPL-3.0-or-later
// Laying the report's document out on pages and painting them.
#include "report/report_printer.h"

#include <QCoreApplication>
#include <QDate>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QWidget>

#include "report/report_layout.h"
#include "report/report_pdf.h"
#include "texts/report_texts.h"

namespace report {

// Takes a finished report to a printer, a PDF file or a preview window, and supplies today's date
// as text for it. Printing and preview share paintReport(), which needs a layout already made for
// the device's pages; printReport() makes one first. Saving hands the whole run to PdfReport
// instead.
std::string todayText(const texts::Lexicon& lexicon) {
  const QDate today = QDate::currentDate();
  // The quoted part of the format is copied literally, so 22 December 2026 is passed on as
  // 2026-12-22T00:00:00Z, whatever the local time.
  return texts::reportDateText(
      lexicon, today.toString(QStringLiteral("yyyy-MM-dd'T00:00:00Z'")).toStdString());
}

void paintReport(const ReportLayout& layout, QPagedPaintDevice& device) {
  QPainter painter;
  if (!painter.begin(&device))
    return;
  for (int i = 0; i < layout.pageCount(); ++i) {
    // Beginning to paint already opens the first page.
    if (i > 0)
      device.newPage();
    layout.paintPage(painter, i);
  }
}

void printReport(const texts::Lexicon& lexicon, const ReportContent& content,
                 QPagedPaintDevice& device) {
  // The page layout is not set here: the report takes the page the device has.
  if (auto* printer = dynamic_cast<QPrinter*>(&device))
    setReportPrinter(*printer, content);
  ReportLayout layout(lexicon, content, device);
  layout.layOutAll();
  paintReport(layout, device);
}

// The margins run left, top, right, bottom, leaving 170 by 267 mm of A4 for text and footer.
void setReportPage(QPagedPaintDevice& device) {
  device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(25.0, 15.0, 15.0, 15.0), QPageLayout::Millimeter));
}

void setReportPrinter(QPrinter& printer, const ReportContent& content) {
  // A printer's document name is the title of the PDF it prints to a file.
  printer.setDocName(QString::fromStdString(content.title));
  printer.setCreator(QStringLiteral("photoeffect ") + QString::fromStdString(content.version));
}

bool saveReportPdf(const texts::Lexicon& lexicon, const ReportContent& content, const QString& path,
                   QString& error) {
  PdfReport pdf(lexicon, content, path);
  if (pdf.finish())
    return true;
  error = pdf.error();
  return false;
}

void previewReport(const ReportLayout& layout, QPrinter& printer, QWidget* parent) {
  QPrintPreviewDialog dialog(&printer, parent);
  dialog.setWindowTitle(
      QCoreApplication::translate("report::ReportPrinter", "Отчёт — предварительный просмотр"));
  if (parent)
    dialog.resize(parent->size() * 0.9);
  // May run again whenever the dialog needs new pages. The layout is captured by reference, which
  // holds because exec() returns only after the dialog closes.
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, [&layout](QPrinter* target) {
    // Laid out for this printer's pages unless the student chose others
    // in the dialog.
    if (layout.suits(*target)) {
      paintReport(layout, *target);
    } else {
      printReport(layout.lexicon(), layout.content(), *target);
    }
  });
  dialog.exec();
}

}  // namespace report
