// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the report's PDF a step at a time.
#include "report/report_pdf.h"

#include <QCoreApplication>
#include <algorithm>

#include "report/report_layout.h"
#include "report/report_printer.h"

namespace report {

// Writes a report to a PDF through a save file that replaces the target only on commit. Each
// step() lays out a part or paints one page, and the step that paints the last page also commits.
// A failure to open the file or start painting goes through fail(), which ends the run with an
// error.
PdfReport::PdfReport(const texts::Lexicon& lexicon, ReportContent content, const QString& path)
    : file_(path) {
  if (!file_.open(QIODevice::WriteOnly)) {
    fail(file_.errorString());
    return;
  }
  writer_ = std::make_unique<QPdfWriter>(&file_);
  writer_->setResolution(600);
  writer_->setTitle(QString::fromStdString(content.title));
  writer_->setCreator(QStringLiteral("photoeffect ") + QString::fromStdString(content.version));
  // The layout reads the page size when it is made, so the page is set first.
  setReportPage(*writer_);
  layout_ = std::make_unique<ReportLayout>(lexicon, std::move(content), *writer_);
}

PdfReport::~PdfReport() {
  if (painter_.isActive())
    painter_.end();
  // Unfinished, the file stays as it was.
  if (!finished_)
    file_.cancelWriting();
}

void PdfReport::fail(const QString& error) {
  error_ = error;
  finished_ = true;
  if (painter_.isActive())
    painter_.end();
  file_.cancelWriting();
}

bool PdfReport::step() {
  if (finished_)
    return false;
  if (!layout_->laidOut()) {
    layout_->layOutNext();
    return true;
  }
  if (!painter_.isActive()) {
    if (!painter_.begin(writer_.get())) {
      fail(QCoreApplication::translate("report::ReportPrinter", "Не удалось начать запись PDF."));
      return false;
    }
  } else {
    writer_->newPage();
  }
  layout_->paintPage(painter_, painted_);
  ++painted_;
  if (painted_ < layout_->pageCount())
    return true;
  // The painter must end before its writer goes, and the PDF must be complete before the commit.
  painter_.end();
  writer_.reset();
  finished_ = true;
  // As finished_ is already true, written() learns of a failed commit from error_ alone.
  if (!file_.commit())
    error_ = file_.errorString();
  return false;
}

bool PdfReport::finish() {
  while (step()) {
  }
  return written();
}

double PdfReport::progress() const {
  if (finished_ || !layout_)
    return 1.0;
  if (!layout_->laidOut())
    return 0.5 * layout_->progress();
  // With 3 of 4 pages painted this gives 0.5 + 0.5 * 3 / 4 = 0.875.
  return 0.5 + 0.5 * painted_ / std::max(1, layout_->pageCount());
}

}  // namespace report
