// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the report's document through a text cursor.
#include "report/report_document.h"

#include <QAbstractTextDocumentLayout>
#include <QBrush>
#include <QCoreApplication>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <algorithm>
#include <cmath>

#include "plots/chart_series.h"
#include "report/report_charts.h"

namespace report {
namespace {

// Appends a ReportContent to a text document through one cursor, then sets page breaks so that
// sections are not cut. writeReport returns block numbers, and keepSectionsTogether finds
// headings, plots and last lines again by them, so no block may be added or removed in between.
// The breaks change only block formats and leave the numbers valid. Font sizes are given in
// points, while margins, rules and padding are multiplied by pixelsPerPoint.
constexpr qreal kTitlePoints = 15.0;
constexpr qreal kHeadingPoints = 12.0;

// A size of 0 leaves the size unset, so the document's default font decides it. The weight is set
// either way, so bold does not run on from a heading into the text after it.
QTextCharFormat textFormat(qreal points = 0.0, bool bold = false) {
  QTextCharFormat format;
  if (points > 0.0)
    format.setFontPointSize(points);
  format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
  return format;
}

// A paragraph of `text`, `spaceAbove` points below the last one (the
// present block when it is still empty).
void addParagraph(QTextCursor& cursor, const QString& text, const QTextCharFormat& format,
                  qreal spaceAbove, qreal pixelsPerPoint) {
  QTextBlockFormat block;
  block.setTopMargin(spaceAbove * pixelsPerPoint);
  if (cursor.block().length() > 1) {
    cursor.insertBlock(block, format);
  } else {
    cursor.setBlockFormat(block);
    cursor.setBlockCharFormat(format);
  }
  cursor.insertText(toolkit::keepUnitsWithNumbers(text), format);
}

// A header's text that breaks only between words: no break after a slash
// ("мВт/м²" stays whole).
QString unbrokenUnits(QString text) {
  // U+2060 is the word joiner: it has no width and forbids a line break where it stands. It goes
  // after every slash and becomes part of the cell's text.
  return text.replace(u'/', QStringLiteral("/\u2060"));
}

void addCell(QTextTable& table, int row, int column, const std::string& text, bool header) {
  QTextCursor cell = table.cellAt(row, column).firstCursorPosition();
  const QString shown = toolkit::fromUtf8(text);
  cell.insertText(header ? unbrokenUnits(shown) : shown, textFormat(0.0, header));
}

// Table rows [first, end) of `text` with its header row at the cursor,
// after a page break when `newPage`.
QTextTable* addTable(QTextCursor& cursor, const texts::TextTable& text, std::size_t first,
                     std::size_t end, qreal pixelsPerPoint, bool newPage = false) {
  const bool rowTitles = !text.rowTitles.empty();
  const int columns = static_cast<int>(text.titles.size()) + (rowTitles ? 1 : 0);
  QTextTableFormat format;
  format.setBorder(0.75 * pixelsPerPoint);
  format.setBorderBrush(QBrush(Qt::black));
  format.setBorderCollapse(true);
  format.setCellPadding(3.0 * pixelsPerPoint);
  format.setCellSpacing(0.0);
  format.setHeaderRowCount(1);
  format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
  format.setTopMargin(4.0 * pixelsPerPoint);
  if (newPage)
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
  QTextTable* table = cursor.insertTable(static_cast<int>(end - first) + 1, columns, format);
  const int titled = rowTitles ? 1 : 0;
  for (std::size_t c = 0; c < text.titles.size(); ++c)
    addCell(*table, 0, titled + static_cast<int>(c), text.titles[c], true);
  for (std::size_t r = first; r < end; ++r) {
    const int row = static_cast<int>(r - first) + 1;
    if (rowTitles && r < text.rowTitles.size())
      addCell(*table, row, 0, text.rowTitles[r], true);
    for (std::size_t c = 0; c < text.rows[r].size(); ++c)
      addCell(*table, row, titled + static_cast<int>(c), text.rows[r][c].text, false);
  }
  cursor.movePosition(QTextCursor::End);
  return table;
}

// A section's heading and subject; the heading's block number.
int addHead(QTextCursor& cursor, const ReportSection& section, qreal pixelsPerPoint) {
  addParagraph(cursor, toolkit::fromUtf8(section.heading), textFormat(kHeadingPoints, true), 14.0,
               pixelsPerPoint);
  const int heading = cursor.block().blockNumber();
  addParagraph(cursor, toolkit::fromUtf8(section.subject), textFormat(), 2.0, pixelsPerPoint);
  return heading;
}

// What follows a section's table: its notes, its plot and the lines under
// the plot; sets where the plot and the last line went.
void addTail(QTextCursor& cursor, const ReportSection& section, ReportCharts& charts,
             qreal pixelsPerPoint, SectionBlocks& blocks) {
  for (const texts::TextCell& note : section.table.notes)
    addParagraph(cursor, toolkit::fromUtf8(note.text), textFormat(), 2.0, pixelsPerPoint);
  addParagraph(cursor, QString(), textFormat(), 6.0, pixelsPerPoint);
  QTextBlockFormat centred = cursor.blockFormat();
  centred.setAlignment(Qt::AlignHCenter);
  cursor.setBlockFormat(centred);
  blocks.plot = cursor.block().blockNumber();
  charts.insert(cursor, section);
  for (const std::string& line : section.results)
    addParagraph(cursor, toolkit::fromUtf8(line), textFormat(), 3.0, pixelsPerPoint);
  blocks.last = cursor.block().blockNumber();
}

// A section: heading, table and notes, plot, and the lines under the plot.
SectionBlocks addSection(QTextCursor& cursor, const ReportSection& section, ReportCharts& charts,
                         qreal pixelsPerPoint) {
  SectionBlocks blocks;
  blocks.heading = addHead(cursor, section, pixelsPerPoint);
  addTable(cursor, section.table, 0, section.table.rows.size(), pixelsPerPoint);
  addTail(cursor, section, charts, pixelsPerPoint, blocks);
  return blocks;
}

// The page of a document's position `y`.
int pageAt(qreal y, qreal pageHeight) {
  return static_cast<int>(std::floor(y / pageHeight));
}

// The rows of `table` after its header that lie on its header's page.
int rowsOnFirstPage(QTextDocument& document, QTextTable& table) {
  QAbstractTextDocumentLayout* layout = document.documentLayout();
  const qreal pageHeight = document.pageSize().height();
  const auto pageOf = [&](int row) {
    return pageAt(
        layout->blockBoundingRect(table.cellAt(row, 0).firstCursorPosition().block()).top(),
        pageHeight);
  };
  const int page = pageOf(0);
  int row = 1;
  while (row < table.rows() && pageOf(row) == page)
    ++row;
  return row - 1;
}

void setBreakBefore(QTextDocument& document, const QTextBlock& block) {
  QTextCursor cursor(block);
  QTextBlockFormat format = block.blockFormat();
  format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
  cursor.setBlockFormat(format);
  document.documentLayout()->documentSize();
}

// The heading of a section: two blocks above its table (heading, subject).
QTextBlock headingOf(const QTextTable& table) {
  QTextBlock block = table.document()->findBlock(table.firstPosition()).previous();
  return block.isValid() ? block.previous() : block;
}

// Whether [top, bottom) of the document crosses a page break.
bool crossesPage(qreal top, qreal bottom, qreal pageHeight) {
  // `bottom` is exclusive, hence the 1.0 taken off. On pages 1000 high, 900 to 1000 gives 0 and 0
  // and does not cross, while 900 to 1002 gives 0 and 1 and does.
  return std::floor(top / pageHeight) != std::floor((bottom - 1.0) / pageHeight);
}

// The title, the signature and the particulars, the summary of the fits
// and the conclusion.
void writeFirstPage(QTextCursor& cursor, const ReportContent& content, qreal pixelsPerPoint) {
  addParagraph(cursor, toolkit::fromUtf8(content.title), textFormat(kTitlePoints, true), 0.0,
               pixelsPerPoint);
  for (const std::string& line : content.lines)
    addParagraph(cursor, toolkit::fromUtf8(line), textFormat(), 3.0, pixelsPerPoint);
  addParagraph(cursor, QCoreApplication::translate("report::ReportDocument", "Результаты"),
               textFormat(kHeadingPoints, true), 12.0, pixelsPerPoint);
  for (const std::string& line : content.summary)
    addParagraph(cursor, toolkit::fromUtf8(line), textFormat(), 3.0, pixelsPerPoint);
  addParagraph(cursor, toolkit::fromUtf8(content.conclusionTitle), textFormat(kHeadingPoints, true),
               12.0, pixelsPerPoint);
  const QStringList conclusion = content.conclusion.empty()
                                     ? QStringList(3, QString::fromLatin1(kBlank).repeated(2))
                                     : toolkit::fromUtf8(content.conclusion).split(u'\n');
  for (const QString& line : conclusion)
    addParagraph(cursor, line, textFormat(), 3.0, pixelsPerPoint);
}

}  // namespace

void keepTablesWhole(QTextDocument& document) {
  const qreal pageHeight = document.pageSize().height();
  QAbstractTextDocumentLayout* layout = document.documentLayout();
  for (QTextFrame* frame : document.rootFrame()->childFrames()) {
    auto* table = qobject_cast<QTextTable*>(frame);
    const QTextBlock heading = table ? headingOf(*table) : QTextBlock();
    if (!heading.isValid())
      continue;
    layout->documentSize();  // lays the whole document out, this change included
    const QRectF tableRect = layout->frameBoundingRect(table);
    const qreal top = layout->blockBoundingRect(heading).top();
    // A group as tall as a page or taller would be cut wherever it started, so a break would only
    // leave a gap above it.
    if (!crossesPage(top, tableRect.bottom(), pageHeight) || tableRect.bottom() - top >= pageHeight)
      continue;
    QTextCursor cursor(heading);
    QTextBlockFormat format = heading.blockFormat();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    cursor.setBlockFormat(format);
  }
}

// Sets a page break before `block` when [top of `block`, `bottom`) crosses
// a page and fits on one; true when it set one.
bool breakBefore(QTextDocument& document, const QTextBlock& block, qreal bottom) {
  const qreal pageHeight = document.pageSize().height();
  const qreal top = document.documentLayout()->blockBoundingRect(block).top();
  if (!crossesPage(top, bottom, pageHeight) || bottom - top >= pageHeight)
    return false;
  setBreakBefore(document, block);
  return true;
}

void keepSectionTogether(QTextDocument& document, const SectionBlocks& s) {
  QAbstractTextDocumentLayout* layout = document.documentLayout();
  layout->documentSize();  // lays out what changed, up to the document's end
  const QTextBlock heading = document.findBlockByNumber(s.heading);
  const QTextBlock last = document.findBlockByNumber(s.last);
  if (breakBefore(document, heading, layout->blockBoundingRect(last).bottom()))
    return;
  // Too long for one page: the table with its heading, the plot with its lines.
  const QTextBlock plot = document.findBlockByNumber(s.plot);
  QTextCursor inside(document.findBlockByNumber(s.heading + 2));
  if (QTextTable* table = inside.currentTable())
    breakBefore(document, heading, layout->frameBoundingRect(table).bottom());
  breakBefore(document, plot, layout->blockBoundingRect(last).bottom());
}

ReportWriter::ReportWriter(QTextDocument& document, const ReportContent& content,
                           ReportCharts& charts, qreal pixelsPerPoint)
    : document_(document), content_(content), charts_(charts), pixelsPerPoint_(pixelsPerPoint) {
  QTextOption option = document.defaultTextOption();
  option.setWrapMode(QTextOption::WordWrap);
  document.setDefaultTextOption(option);
}

bool ReportWriter::writeNext() {
  if (done())
    return false;
  QTextCursor cursor(&document_);
  cursor.movePosition(QTextCursor::End);
  if (written_ == 0) {
    // One change of the document for the whole part: the layout follows
    // once, at its end, not at every cell.
    cursor.beginEditBlock();
    writeFirstPage(cursor, content_, pixelsPerPoint_);
    cursor.endEditBlock();
    ++written_;
  } else if (const ReportSection& section = content_.sections[written_ - 1];
             section.table.rows.size() > kRowsAtOnce) {
    writePiece(cursor, section);
  } else {
    cursor.beginEditBlock();
    const SectionBlocks blocks = addSection(cursor, section, charts_, pixelsPerPoint_);
    cursor.endEditBlock();
    keepSectionTogether(document_, blocks);
    sections_.push_back(blocks);
    ++written_;
  }
  document_.documentLayout()->documentSize();
  return !done();
}

void ReportWriter::writePiece(QTextCursor& cursor, const ReportSection& section) {
  QAbstractTextDocumentLayout* layout = document_.documentLayout();
  const std::size_t rows = section.table.rows.size();
  const bool first = rowsWritten_ == 0;
  cursor.beginEditBlock();
  if (first)
    piece_.heading = addHead(cursor, section, pixelsPerPoint_);
  const std::size_t end = std::min(rows, rowsWritten_ + kRowsAtOnce);
  QTextTable* table = addTable(cursor, section.table, rowsWritten_, end, pixelsPerPoint_, !first);
  cursor.endEditBlock();
  layout->documentSize();
  int kept = rowsOnFirstPage(document_, *table);
  const QTextBlock heading = document_.findBlockByNumber(piece_.heading);
  // A heading with only a row or two under it at the foot of a page goes on
  // to the next with its table.
  if (first && kept < kFewestRowsUnderHeading &&
      pageAt(layout->blockBoundingRect(heading).top(), document_.pageSize().height()) > 0 &&
      heading.blockFormat().pageBreakPolicy() != QTextFormat::PageBreak_AlwaysBefore) {
    setBreakBefore(document_, heading);
    kept = rowsOnFirstPage(document_, *table);
  }
  // The rows that went on to the next page begin the next piece there, under
  // a header of their own.
  if (rowsWritten_ + static_cast<std::size_t>(kept) < end)
    table->removeRows(kept + 1, table->rows() - kept - 1);
  rowsWritten_ += static_cast<std::size_t>(kept);
  if (rowsWritten_ < rows)
    return;
  cursor.movePosition(QTextCursor::End);
  cursor.beginEditBlock();
  addTail(cursor, section, charts_, pixelsPerPoint_, piece_);
  cursor.endEditBlock();
  layout->documentSize();
  breakBefore(document_, document_.findBlockByNumber(piece_.plot),
              layout->blockBoundingRect(document_.findBlockByNumber(piece_.last)).bottom());
  sections_.push_back(piece_);
  piece_ = {};
  rowsWritten_ = 0;
  ++written_;
}

double ReportWriter::progress() const {
  if (done())
    return 1.0;
  double part = static_cast<double>(written_);
  if (written_ > 0 && rowsWritten_ > 0)
    part += static_cast<double>(rowsWritten_) /
            static_cast<double>(content_.sections[written_ - 1].table.rows.size());
  return part / static_cast<double>(parts());
}

}  // namespace report
