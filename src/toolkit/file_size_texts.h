// SPDX-License-Identifier: GPL-3.0-or-later
// The file dialog's model with the files' sizes written in the run's
// language: Qt writes them with its own English units ("1.50 KiB") whatever
// the language.
#pragma once

#include <QIdentityProxyModel>
#include <QString>

namespace toolkit {

// "1,50 КиБ" in Russian, "1.50 KiB" in English: `bytes` in the largest
// binary unit it reaches, with two decimals in the default locale's number
// format; below a kibibyte, whole bytes.
QString fileSizeText(qint64 bytes);

// Shows a QFileSystemModel with its size column written by fileSizeText.
class FileSizeTexts : public QIdentityProxyModel {
  Q_OBJECT

 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant data(const QModelIndex& index, int role) const override;
};

}  // namespace toolkit
