// SPDX-License-Identifier: GPL-3.0-or-later
// The report as a text document: its title and particulars, then each table
// with its notes and its plot, and the fits' results.
#pragma once

#include <QtGlobal>

#include "report/report_content.h"

class QTextDocument;

namespace report {

class ReportCharts;

// Fills the empty `document`, whose layout already has its paint device and
// text width, with the report; `pixelsPerPoint` of that device sizes the
// tables' rules and padding.
void writeReport(QTextDocument& document, const ReportContent& content, ReportCharts& charts,
                 qreal pixelsPerPoint);

// Moves each table that a page break would cut, and fits on a page with
// its heading, to the next page together with its heading.
void keepTablesWhole(QTextDocument& document);

}  // namespace report
