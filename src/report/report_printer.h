// SPDX-License-Identifier: GPL-3.0-or-later
// The report on paper: pages of A4 with their numbers, in a print preview,
// on a printer or as a PDF with selectable text and embedded fonts.
#pragma once

#include <QString>
#include <string>

#include "report_content/report_content.h"

class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace report {

class ReportLayout;

// Today's date as the report prints it, "22 декабря 2026 г.".
std::string todayText(const texts::Lexicon& lexicon);

// Lays the report out and paints it onto `device`'s pages, with its page
// layout's margins (named by the report's title on a printer).
void printReport(const texts::Lexicon& lexicon, const ReportContent& content,
                 QPagedPaintDevice& device);

// Paints the pages of `layout`, laid out for `device`, onto it.
void paintReport(const ReportLayout& layout, QPagedPaintDevice& device);

// Writes the report to `path` as a PDF on A4, replacing the file only when
// the whole report was written; false with a reason (Russian) otherwise.
bool saveReportPdf(const texts::Lexicon& lexicon, const ReportContent& content, const QString& path,
                   QString& error);

// The page layout of the report: A4 portrait with margins for binding.
void setReportPage(QPagedPaintDevice& device);

// The report's title and program as the document's on `printer`, so that
// a PDF it prints to a file carries them.
void setReportPrinter(QPrinter& printer, const ReportContent& content);

// Opens the print preview of `layout`, laid out for `printer`, over
// `parent` and waits for it.
void previewReport(const ReportLayout& layout, QPrinter& printer, QWidget* parent);

}  // namespace report
