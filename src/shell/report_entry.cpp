// SPDX-License-Identifier: GPL-3.0-or-later
// The report command's entry point in the journal window's module, so that
// the program maps Qt Charts and Qt PrintSupport only when it writes a report.
#include <QString>

#include "shell/report_command.h"

extern "C" int photoeffectWriteReportOfFile(const texts::Lexicon& lexicon,
                                            const QString& journalPath, const QString& pdfPath,
                                            QString& error) {
  return shell::writeReportOfFile(lexicon, journalPath, pdfPath, error);
}
