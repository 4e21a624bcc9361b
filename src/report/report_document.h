// SPDX-License-Identifier: GPL-3.0-or-later
// The report as a text document: its title, signature and particulars, the
// summary of the fits and the conclusion, then each table with its notes,
// its plot and its results.
#pragma once

#include <QtGlobal>
#include <vector>

#include "report_content/report_content.h"

class QTextCursor;
class QTextDocument;

namespace report {

class ReportCharts;

// Where a section of the report lies in its document, by block number: its
// heading, the paragraph of its plot and its last line.
struct SectionBlocks {
  int heading = 0;
  int plot = 0;
  int last = 0;
};

// Writes the report into an empty document part by part: first the lines of
// the first page, then one section at a time. Each section is laid out as it
// is added at the document's end and kept whole on a page there, so no part
// lays out again what came before it and the whole report takes time in
// proportion to its length. A table of more than kRowsAtOnce rows is written
// a page at a time, each page's rows a table of their own under the header.
class ReportWriter {
 public:
  // `document`'s layout has its paint device and page size already;
  // `pixelsPerPoint` of that device sizes the tables' rules and padding.
  // The plot of section i goes in through `charts`, which makes it then.
  ReportWriter(QTextDocument& document, const ReportContent& content, ReportCharts& charts,
               qreal pixelsPerPoint);

  static constexpr std::size_t kRowsAtOnce = 50;
  // The fewest rows of a long table left under its heading on a page.
  static constexpr int kFewestRowsUnderHeading = 3;

  // Writes and lays out the next part, or the next page of a long table;
  // false when every part was written.
  bool writeNext();
  // How far the writing is, from 0 to 1.
  double progress() const;
  // The parts written, of parts(): the first page's lines and each section.
  std::size_t written() const { return written_; }
  std::size_t parts() const { return content_.sections.size() + 1; }
  bool done() const { return written_ == parts(); }
  // Where each section written went.
  const std::vector<SectionBlocks>& sections() const { return sections_; }

 private:
  void writePiece(QTextCursor& cursor, const ReportSection& section);

  QTextDocument& document_;
  const ReportContent& content_;
  ReportCharts& charts_;
  qreal pixelsPerPoint_;
  std::size_t written_ = 0;
  std::size_t rowsWritten_ = 0;  // of the section written a page at a time
  SectionBlocks piece_;          // where that section went so far
  std::vector<SectionBlocks> sections_;
};

// Moves each table that a page break would cut, and fits on a page with
// its heading, to the next page together with its heading.
void keepTablesWhole(QTextDocument& document);

// Moves a section that a page break would cut to the next page, when the
// section fits on a page; a longer one keeps its table whole with its heading
// (as keepTablesWhole) and its plot with the lines under it. Lays out again
// only from the section on.
void keepSectionTogether(QTextDocument& document, const SectionBlocks& section);

}  // namespace report
