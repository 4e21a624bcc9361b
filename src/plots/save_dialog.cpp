// SPDX-License-Identifier: GPL-3.0-or-later
// The save dialog and its error box.
#include "plots/save_dialog.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "toolkit/file_dialog.h"

namespace plots {

// Wraps the toolkit's file dialog in save mode and a warning box for the plots' exports.
QString askSavePath(QWidget* parent, const QString& title, const QString& filter,
                    const QString& suffix) {
  return toolkit::askFilePath(parent, toolkit::FileDialogMode::Save, title, QString(), filter, {},
                              suffix);
}

void showSaveError(QWidget* parent, const QString& title, const QString& path,
                   const QString& error) {
  // The two-argument arg() fills both places in one pass, so a "%2" inside the path is not taken
  // for the error's place.
  QMessageBox::warning(
      parent, title,
      QCoreApplication::translate("plots::SaveDialog", "Не удалось записать файл %1: %2")
          .arg(path, error));
}

}  // namespace plots
