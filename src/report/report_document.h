// SPDX-License-Identifier: GPL-3.0-or-later
// The report as a text document: its title, signature and particulars, the
// summary of the fits and the conclusion, then each table with its notes,
// its plot and its results.
#pragma once

#include <QtGlobal>
#include <vector>

#include "report_content/report_content.h"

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

// Fills the empty `document`, whose layout already has its paint device and
// text width, with the report; `pixelsPerPoint` of that device sizes the
// tables' rules and padding. Returns where each section went.
std::vector<SectionBlocks> writeReport(QTextDocument& document, const ReportContent& content,
                                       ReportCharts& charts, qreal pixelsPerPoint);

// Moves each table that a page break would cut, and fits on a page with
// its heading, to the next page together with its heading.
void keepTablesWhole(QTextDocument& document);

// Moves each section that a page break would cut to the next page, when the
// section fits on a page; a longer one keeps its table whole with its heading
// (as keepTablesWhole) and its plot with the lines under it.
void keepSectionsTogether(QTextDocument& document, const std::vector<SectionBlocks>& sections);

}  // namespace report
