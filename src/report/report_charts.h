// SPDX-License-Identifier: GPL-3.0-or-later
// The report's three plots as objects of its text document: each drawn
// through the painter of the page (vector lines and text on a PDF), in the
// paper's palette, the width of the text.
#pragma once

#include <QGraphicsScene>
#include <QObject>
#include <QTextObjectInterface>
#include <array>

#include "report/report_content.h"

class QChart;
class QTextCursor;
class QTextDocument;

namespace report {

class ReportCharts : public QObject, public QTextObjectInterface {
  Q_OBJECT
  Q_INTERFACES(QTextObjectInterface)

 public:
  enum Index { kCurve = 0, kSaturation = 1, kStopping = 2 };

  // The plots of `content`, laid out at their drawing size.
  explicit ReportCharts(const ReportContent& content, QObject* parent = nullptr);

  // Lets `document` draw the plots that `insert` puts into it.
  void install(QTextDocument& document);
  // Puts plot `index` at the cursor, as a character of its own.
  void insert(QTextCursor& cursor, Index index);
  QChart& chart(Index index) const { return *charts_[index]; }

  QSizeF intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) override;
  void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int position,
                  const QTextFormat& format) override;

 private:
  QGraphicsScene scene_;
  std::array<QChart*, 3> charts_{};
};

}  // namespace report
