// SPDX-License-Identifier: GPL-3.0-or-later
// The save dialog and its error box.
#include "plots/save_dialog.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace plots {

QString askSavePath(QWidget* parent, const QString& title, const QString& filter,
                    const QString& suffix) {
  QFileDialog dialog(parent, title, QString(), filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(suffix);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return {};
  return dialog.selectedFiles().front();
}

void showSaveError(QWidget* parent, const QString& title, const QString& path,
                   const QString& error) {
  QMessageBox::warning(
      parent, title,
      QCoreApplication::translate("plots::SaveDialog", "Не удалось записать файл %1: %2")
          .arg(path, error));
}

}  // namespace plots
