// SPDX-License-Identifier: GPL-3.0-or-later
// A PDF read back through poppler's tools, as a reader of the file sees it:
// its text and the faces it embeds.
#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace pdf_test {

// The standard output of a poppler tool, or why there is none.
inline QString popplerOutput(const QString& tool, const QStringList& arguments) {
  const QString program = QStandardPaths::findExecutable(tool);
  if (program.isEmpty())
    return QStringLiteral("(%1 is not installed)").arg(tool);
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(60000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of every page of `pdf`.
inline QString pdfText(const QString& pdf) {
  return popplerOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
}

// The faces `pdf` embeds, by name, sorted, one a line.
inline QString pdfFonts(const QString& pdf) {
  QStringList names;
  const QStringList lines =
      popplerOutput(QStringLiteral("pdffonts"), {pdf}).split(u'\n', Qt::SkipEmptyParts);
  for (const QString& line : lines.mid(2))
    names << line.section(u' ', 0, 0);
  names.sort();
  return names.join(u'\n');
}

}  // namespace pdf_test
