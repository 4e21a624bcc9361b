// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a journal file and writes its report.
#include "shell/report_command.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <string_view>

#include "app_info.h"
#include "journal_file/journal_file.h"
#include "report/report_printer.h"
#include "report_content/report_content.h"
#include "shell/command_line.h"
#include "toolkit/qt_text.h"

namespace shell {

// Takes one journal file to a PDF in three steps, reading, parsing, then composing and saving, and
// each step runs only when the one before it succeeded. The first failure ends the work: it puts
// one finished line in `error` and returns kUsageError. On success `error` stays as the caller
// passed it.
int writeReportOfFile(const texts::Lexicon& lexicon, const QString& journalPath,
                      const QString& pdfPath, QString& error) {
  const auto fail = [&error](const QString& what) {
    error = QStringLiteral("photoeffect: %1\n").arg(what);
    return kUsageError;
  };
  QFile file(journalPath);
  if (!file.open(QIODevice::ReadOnly)) {
    // Both values go into one arg() call, which fills %1 and %2 in a single pass, so a path that
    // itself contains "%2" is shown as it is.
    return fail(QCoreApplication::translate("shell::ReportCommand", "журнал «%1» не прочитан: %2")
                    .arg(journalPath, QFileInfo::exists(journalPath)
                                          ? file.errorString()
                                          : QCoreApplication::translate("shell::ReportCommand",
                                                                        "такого файла нет")));
  }
  // Kept in a named variable because readJournal gets only a view of these bytes; the size goes
  // with it, so a zero byte inside does not end the text early.
  const QByteArray bytes = file.readAll();
  const journal::JournalRead read = journal::readJournal(
      lexicon, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  if (!read.ok) {
    return fail(QCoreApplication::translate("shell::ReportCommand",
                                            "«%1» не журнал, который можно прочитать: %2")
                    .arg(journalPath, toolkit::fromUtf8(read.error)));
  }
  const report::ReportContent content = report::reportOf(
      lexicon, read.header, read.journal, {}, app_info::kVersion, report::todayText(lexicon));
  QString reason;
  if (!report::saveReportPdf(lexicon, content, pdfPath, reason))
    return fail(QCoreApplication::translate("shell::ReportCommand", "отчёт «%1» не записан: %2")
                    .arg(pdfPath, reason));
  return 0;
}

}  // namespace shell
