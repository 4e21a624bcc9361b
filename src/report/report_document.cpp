// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the report's document through a text cursor.
#include "report/report_document.h"

#include <QAbstractTextDocumentLayout>
#include <QBrush>
#include <QCoreApplication>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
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
  // Starts from a fresh block format, so the centring of a plot's paragraph is not inherited by
  // the lines under it.
  QTextBlockFormat block;
  block.setTopMargin(spaceAbove * pixelsPerPoint);
  // A block's length counts its separator, so an empty block has length 1. The first paragraph of
  // the document and the one after a table therefore fill the block already there instead of
  // leaving a blank one above.
  if (cursor.block().length() > 1) {
    cursor.insertBlock(block, format);
  } else {
    cursor.setBlockFormat(block);
    cursor.setBlockCharFormat(format);
  }
  cursor.insertText(text, format);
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

void addTable(QTextCursor& cursor, const texts::TextTable& text, qreal pixelsPerPoint) {
  const bool rowTitles = !text.rowTitles.empty();
  // Row titles take column 0: with three titles and row titles the table has four columns, the
  // data starts at column 1 and the top left cell stays empty. The titles alone set the width, so
  // no row may hold more cells than there are titles.
  const int columns = static_cast<int>(text.titles.size()) + (rowTitles ? 1 : 0);
  QTextTableFormat format;
  format.setBorder(0.75 * pixelsPerPoint);
  format.setBorderBrush(QBrush(Qt::black));
  format.setBorderCollapse(true);
  format.setCellPadding(3.0 * pixelsPerPoint);
  format.setCellSpacing(0.0);
  // Marks the first row as a header, which the layout repeats on each page that a long table
  // continues onto.
  format.setHeaderRowCount(1);
  format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
  format.setTopMargin(4.0 * pixelsPerPoint);
  QTextTable* table = cursor.insertTable(static_cast<int>(text.rows.size()) + 1, columns, format);
  const int first = rowTitles ? 1 : 0;
  for (std::size_t c = 0; c < text.titles.size(); ++c)
    addCell(*table, 0, first + static_cast<int>(c), text.titles[c], true);
  for (std::size_t r = 0; r < text.rows.size(); ++r) {
    const int row = static_cast<int>(r) + 1;
    // There may be fewer row titles than rows; the rows beyond them keep an empty first cell.
    if (rowTitles && r < text.rowTitles.size())
      addCell(*table, row, 0, text.rowTitles[r], true);
    for (std::size_t c = 0; c < text.rows[r].size(); ++c)
      addCell(*table, row, first + static_cast<int>(c), text.rows[r][c].text, false);
  }
  // insertTable leaves the cursor in the first cell. Without this move the next paragraph would be
  // written inside the table.
  cursor.movePosition(QTextCursor::End);
}

// A section: heading, table and notes, plot, and the lines under the plot.
SectionBlocks addSection(QTextCursor& cursor, const ReportSection& section, ReportCharts& charts,
                         std::size_t index, qreal pixelsPerPoint) {
  SectionBlocks blocks;
  addParagraph(cursor, toolkit::fromUtf8(section.heading), textFormat(kHeadingPoints, true), 14.0,
               pixelsPerPoint);
  // Read after the paragraph is added, because adding it may start a new block. The subject is
  // then block heading + 1 and the table's first cell heading + 2, which keepSectionsTogether
  // counts on.
  blocks.heading = cursor.block().blockNumber();
  addParagraph(cursor, toolkit::fromUtf8(section.subject), textFormat(), 2.0, pixelsPerPoint);
  addTable(cursor, section.table, pixelsPerPoint);
  for (const texts::TextCell& note : section.table.notes)
    addParagraph(cursor, toolkit::fromUtf8(note.text), textFormat(), 2.0, pixelsPerPoint);
  addParagraph(cursor, QString(), textFormat(), 6.0, pixelsPerPoint);
  // Changes the present format instead of replacing it, so the space above the plot is kept.
  QTextBlockFormat centred = cursor.blockFormat();
  centred.setAlignment(Qt::AlignHCenter);
  cursor.setBlockFormat(centred);
  blocks.plot = cursor.block().blockNumber();
  // Has to happen before the next addParagraph, which would otherwise find this block empty and
  // write its line into it.
  charts.insert(cursor, index);
  for (const std::string& line : section.results)
    addParagraph(cursor, toolkit::fromUtf8(line), textFormat(), 3.0, pixelsPerPoint);
  // Without results this is the plot's own block.
  blocks.last = cursor.block().blockNumber();
  return blocks;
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
  QTextCursor cursor(block);
  QTextBlockFormat format = block.blockFormat();
  format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
  cursor.setBlockFormat(format);
  // Lays the document out again at once, so that positions read by the caller afterwards include
  // this break.
  document.documentLayout()->documentSize();
  return true;
}

void keepSectionsTogether(QTextDocument& document, const std::vector<SectionBlocks>& sections) {
  QAbstractTextDocumentLayout* layout = document.documentLayout();
  // Goes from top to bottom, since a break in one section shifts all that follow.
  for (const SectionBlocks& s : sections) {
    layout->documentSize();  // lays the whole document out, earlier breaks included
    const QTextBlock heading = document.findBlockByNumber(s.heading);
    const QTextBlock last = document.findBlockByNumber(s.last);
    // False also when the section crosses no page. The checks below then change nothing, because
    // the table and the plot lie within the same range.
    if (breakBefore(document, heading, layout->blockBoundingRect(last).bottom()))
      continue;
    // Too long for one page: the table with its heading, the plot with its lines.
    const QTextBlock plot = document.findBlockByNumber(s.plot);
    // Skips heading and subject to reach the first cell. A paragraph added between them and the
    // table in addSection would make currentTable return null here, and the table would no longer
    // be kept whole.
    QTextCursor inside(document.findBlockByNumber(s.heading + 2));
    if (QTextTable* table = inside.currentTable())
      breakBefore(document, heading, layout->frameBoundingRect(table).bottom());
    // The position of the last line is read anew here, after any break set for the table.
    breakBefore(document, plot, layout->blockBoundingRect(last).bottom());
  }
}

std::vector<SectionBlocks> writeReport(QTextDocument& document, const ReportContent& content,
                                       ReportCharts& charts, qreal pixelsPerPoint) {
  QTextOption option = document.defaultTextOption();
  // Lines break only between words, so a narrow cell does not split a word or number in the
  // middle.
  option.setWrapMode(QTextOption::WordWrap);
  document.setDefaultTextOption(option);
  QTextCursor cursor(&document);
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
  // An empty conclusion becomes three ruled lines, each of kBlank doubled; otherwise each line of
  // the student's text is a paragraph.
  const QStringList conclusion = content.conclusion.empty()
                                     ? QStringList(3, QString::fromLatin1(kBlank).repeated(2))
                                     : toolkit::fromUtf8(content.conclusion).split(u'\n');
  for (const QString& line : conclusion)
    addParagraph(cursor, line, textFormat(), 3.0, pixelsPerPoint);
  std::vector<SectionBlocks> sections;
  // The index picks both the section and its chart, so `charts` must have been built from this
  // same `content`.
  for (std::size_t i = 0; i < content.sections.size(); ++i)
    sections.push_back(addSection(cursor, content.sections[i], charts, i, pixelsPerPoint));
  return sections;
}

}  // namespace report
