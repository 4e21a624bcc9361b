// SPDX-License-Identifier: GPL-3.0-or-later
// The report's plots, one per section, as objects of its text document: each drawn
// through the painter of the page (vector lines and text on a PDF), in the
// paper's palette, the width of the text.
#pragma once

#include <QGraphicsScene>
#include <QObject>
#include <QTextObjectInterface>
#include <vector>

#include "report_content/report_content.h"

class QChart;
class QTextCursor;
class QTextDocument;

namespace report {

class ReportCharts : public QObject, public QTextObjectInterface {
  Q_OBJECT
  Q_INTERFACES(QTextObjectInterface)

 public:
  // The plot of each section of `content`, laid out at their drawing size.
  ReportCharts(const texts::Lexicon& lexicon, const ReportContent& content,
               QObject* parent = nullptr);

  // Lets `document` draw the plots that `insert` puts into it.
  void install(QTextDocument& document);
  // Puts the plot of section `index` at the cursor, as a character of its own.
  void insert(QTextCursor& cursor, std::size_t index);
  QChart& chart(std::size_t index) const { return *charts_[index]; }

  QSizeF intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) override;
  void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int position,
                  const QTextFormat& format) override;

 private:
  QGraphicsScene scene_;
  std::vector<QChart*> charts_;
};

}  // namespace report
