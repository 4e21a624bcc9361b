// SPDX-License-Identifier: GPL-3.0-or-later
// The journal window loaded from its module, beside the program, the first
// time it is asked for. Until then neither the window's code nor Qt Charts,
// Qt SVG and Qt PrintSupport are mapped. The module is never unloaded: the
// window it made lives until the program ends.
#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <stdexcept>

#include "app_info.h"
#include "shell/journal_window_source.h"

namespace shell {

namespace {

// The entry point `symbol` of the module, loaded on the first call.
QFunctionPointer moduleEntry(const char* symbol) {
  // Installed or in the build tree, the module stands at the same place
  // relative to the program.
  const QString path = QDir(QCoreApplication::applicationDirPath())
                           .filePath(QString::fromUtf8(app_info::kJournalModule));
  QLibrary module(QDir::cleanPath(path));
  module.setLoadHints(QLibrary::PreventUnloadHint);
  const QFunctionPointer entry = module.resolve(symbol);
  if (!entry)
    throw std::runtime_error(
        QStringLiteral("Окно журнала не открыть: %1").arg(module.errorString()).toStdString());
  return entry;
}

}  // namespace

journal_ui::MakeJournalWindow journalWindowMaker() {
  static const auto maker = reinterpret_cast<journal_ui::MakeJournalWindow>(
      moduleEntry(journal_ui::kMakeJournalWindowSymbol));
  return maker;
}

WriteReportOfFile reportWriter() {
  static const auto writer =
      reinterpret_cast<WriteReportOfFile>(moduleEntry("photoeffectWriteReportOfFile"));
  return writer;
}

}  // namespace shell
