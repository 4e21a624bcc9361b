// SPDX-License-Identifier: GPL-3.0-or-later
// The report laid out on the pages of one paged device, a part at a time,
// and painted from there page by page: each step short, so that a window
// can take them between its events, show how far it is and stop.
#pragma once

#include <QSize>
#include <QSizeF>
#include <memory>

#include "report_content/report_content.h"
#include "texts/lexicon.h"

class QPagedPaintDevice;
class QPainter;
class QTextDocument;

namespace report {

class ReportCharts;
class ReportWriter;

class ReportLayout {
 public:
  // The report of `content` in `lexicon`'s language for `device`'s pages,
  // with its page layout's margins; `device` outlives the layout. Nothing is
  // laid out yet.
  ReportLayout(const texts::Lexicon& lexicon, ReportContent content, QPagedPaintDevice& device);
  ~ReportLayout();
  ReportLayout(const ReportLayout&) = delete;
  ReportLayout& operator=(const ReportLayout&) = delete;

  // Lays out the next part: the first page's lines or one section. False
  // when every part is laid out.
  bool layOutNext();
  // Lays out whatever is left.
  void layOutAll();
  bool laidOut() const;
  // How far the layout is, from 0 to 1.
  double progress() const;

  // Once laid out: the pages, and page `page` (from 0) painted through
  // `painter`, which paints on the device, with its number at its foot.
  int pageCount() const;
  void paintPage(QPainter& painter, int page) const;

  // Whether `device` has the page size and resolution this layout is for.
  bool suits(const QPagedPaintDevice& device) const;
  const ReportContent& content() const { return content_; }
  const texts::Lexicon& lexicon() const { return lexicon_; }
  QTextDocument& document() const { return *document_; }

 private:
  texts::Lexicon lexicon_;
  ReportContent content_;
  QPagedPaintDevice& device_;
  QSize pagePixels_;  // the device's page when laid out, in its pixels
  int dotsPerInch_;
  QSizeF body_;     // the text's part of each page, in the device's pixels
  qreal perPoint_;  // the device's pixels per point
  std::unique_ptr<QTextDocument> document_;
  std::unique_ptr<ReportCharts> charts_;
  std::unique_ptr<ReportWriter> writer_;
};

}  // namespace report
