// SPDX-License-Identifier: GPL-3.0-or-later
// Where the bench gets the journal window from: the journal window's module,
// loaded on the first call (journal_window_module.cpp), in the program as in
// tests and benchmarks.
#pragma once

#include <QString>

#include "journal_ui/journal_window_entry.h"
#include "texts/lexicon.h"

namespace shell {

// The function that makes the journal window. Throws std::runtime_error,
// naming the module and the reason, when the window cannot be had.
journal_ui::MakeJournalWindow journalWindowMaker();

// The report command (shell/report_command.h), from the same place; throws
// as journalWindowMaker() does.
using WriteReportOfFile = int (*)(const texts::Lexicon& lexicon, const QString& journalPath,
                                  const QString& pdfPath, QString& error);
WriteReportOfFile reportWriter();

}  // namespace shell
