// SPDX-License-Identifier: GPL-3.0-or-later
// The report's plots, one per section, as objects of its text document: each drawn
// through the painter of the page (vector lines and text on a PDF), in the
// paper's palette, the width of the text.
#pragma once

#include <QGraphicsScene>
#include <QObject>
#include <QTextObjectInterface>
#include <memory>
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
  // The plots in `lexicon`'s language, which outlives them.
  explicit ReportCharts(const texts::Lexicon& lexicon, QObject* parent = nullptr);

  // Lets `document` draw the plots that `insert` puts into it.
  void install(QTextDocument& document);
  // Makes the plot of `section`, laid out at its drawing size, and puts it
  // at the cursor as a character of its own; the plots are counted from 0
  // in the order they were put in.
  void insert(QTextCursor& cursor, const ReportSection& section);
  QChart& chart(std::size_t index) const { return *charts_[index]; }
  std::size_t count() const { return charts_.size(); }

  QSizeF intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) override;
  void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int position,
                  const QTextFormat& format) override;

 private:
  const texts::Lexicon& lexicon_;
  // Each plot in a scene of its own: a scene's drawing looks through every
  // item it holds.
  std::vector<std::unique_ptr<QGraphicsScene>> scenes_;
  std::vector<QChart*> charts_;
};

}  // namespace report
