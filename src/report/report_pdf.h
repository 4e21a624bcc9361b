// SPDX-License-Identifier: GPL-3.0-or-later
// The report written as a PDF file in short steps: laid out part by part,
// then painted page by page; the file is replaced only when every page was
// written, and left as it was when the writing is stopped or fails.
#pragma once

#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QString>
#include <memory>

#include "report_content/report_content.h"

namespace report {

class ReportLayout;

class PdfReport {
 public:
  // The report of `content` in `lexicon`'s language for the file `path` on
  // A4, with the report's title as the document's; nothing is written yet.
  PdfReport(const texts::Lexicon& lexicon, ReportContent content, const QString& path);
  ~PdfReport();
  PdfReport(const PdfReport&) = delete;
  PdfReport& operator=(const PdfReport&) = delete;

  // Takes the next step; false once the file is written or has failed.
  bool step();
  // Takes every step left; true when the file was written.
  bool finish();
  bool finished() const { return finished_; }
  // Once finished: whether the file was written, and why not (Russian).
  bool written() const { return finished_ && error_.isEmpty(); }
  const QString& error() const { return error_; }
  // How far it is, from 0 to 1: laying out is the first half, painting the
  // pages the second.
  double progress() const;

 private:
  void fail(const QString& error);

  QSaveFile file_;
  std::unique_ptr<QPdfWriter> writer_;
  std::unique_ptr<ReportLayout> layout_;
  QPainter painter_;
  int painted_ = 0;  // pages painted
  bool finished_ = false;
  QString error_;
};

}  // namespace report
