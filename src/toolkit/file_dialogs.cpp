// SPDX-License-Identifier: GPL-3.0-or-later
// The file dialogs to open and to save, with the sizes in the run's language.
#include "toolkit/file_dialogs.h"

#include <QFileDialog>

#include "toolkit/file_size_texts.h"

namespace toolkit {

namespace {

QString chosen(QFileDialog& dialog) {
  writeSizesInLanguage(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return {};
  return dialog.selectedFiles().front();
}

}  // namespace

void writeSizesInLanguage(QFileDialog& dialog) {
  // Only Qt's own dialog has a model to show; a desktop's native dialog
  // writes its own sizes.
  dialog.setProxyModel(new FileSizeTexts(&dialog));
}

QString askOpenPath(QWidget* parent, const QString& title, const QString& start,
                    const QString& filter) {
  QFileDialog dialog(parent, title, start, filter);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  return chosen(dialog);
}

QString askSavePath(QWidget* parent, const QString& title, const QString& start,
                    const QString& filter, const QString& suffix) {
  QFileDialog dialog(parent, title, start, filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  if (!suffix.isEmpty())
    dialog.setDefaultSuffix(suffix);
  return chosen(dialog);
}

}  // namespace toolkit
