// SPDX-License-Identifier: GPL-3.0-or-later
// "photoeffect --report JOURNAL -o REPORT.pdf": the report of a journal file
// written as a PDF with no window, for printing a class's reports in one
// command.
#pragma once

#include <QString>

#include "texts/lexicon.h"

namespace shell {

// Writes the report of the journal file at `journalPath` to `pdfPath`, the
// same report as the journal window's, in `lexicon`'s language. Returns 0, or kUsageError with the
// one line (ending in a line feed) for standard error in `error`: a
// missing, unreadable, foreign or broken journal, or an unwritable output.
// Needs an application object (on any platform, offscreen included).
int writeReportOfFile(const texts::Lexicon& lexicon, const QString& journalPath,
                      const QString& pdfPath, QString& error);

}  // namespace shell
