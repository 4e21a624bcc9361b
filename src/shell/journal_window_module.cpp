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

journal_ui::MakeJournalWindow journalWindowMaker() {
  static journal_ui::MakeJournalWindow maker = nullptr;
  if (maker)
    return maker;
  // Installed or in the build tree, the module stands at the same place
  // relative to the program.
  const QString path = QDir(QCoreApplication::applicationDirPath())
                           .filePath(QString::fromUtf8(app_info::kJournalModule));
  QLibrary module(QDir::cleanPath(path));
  module.setLoadHints(QLibrary::PreventUnloadHint);
  maker = reinterpret_cast<journal_ui::MakeJournalWindow>(
      module.resolve(journal_ui::kMakeJournalWindowSymbol));
  if (!maker)
    throw std::runtime_error(
        QStringLiteral("Окно журнала не открыть: %1").arg(module.errorString()).toStdString());
  return maker;
}

}  // namespace shell
