// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the file dialog's sizes in the run's language.
#include "toolkit/file_size_texts.h"

#include <QCoreApplication>
#include <QFileSystemModel>
#include <QLocale>
#include <array>

namespace toolkit {

namespace {

constexpr int kSizeColumn = 1;  // QFileSystemModel's "Size"

}  // namespace

QString fileSizeText(qint64 bytes) {
  // Each entry is 1024 times the one before, so the index counts the divisions made after the
  // first. The strings are only marked for translation here and are looked up below under the same
  // context.
  static constexpr std::array<const char*, 6> kUnits{
      QT_TRANSLATE_NOOP("toolkit::FileSizeTexts", "%1 КиБ"),
      QT_TRANSLATE_NOOP("toolkit::FileSizeTexts", "%1 МиБ"),
      QT_TRANSLATE_NOOP("toolkit::FileSizeTexts", "%1 ГиБ"),
      QT_TRANSLATE_NOOP("toolkit::FileSizeTexts", "%1 ТиБ"),
      QT_TRANSLATE_NOOP("toolkit::FileSizeTexts", "%1 ПиБ"),
      QT_TRANSLATE_NOOP("toolkit::FileSizeTexts", "%1 ЭиБ")};
  const QLocale locale;
  if (bytes < 1024 && bytes > -1024) {
    return QCoreApplication::translate("toolkit::FileSizeTexts", "%1 байт")
        .arg(locale.toString(bytes));
  }
  long double value = static_cast<long double>(bytes) / 1024.0L;
  std::size_t unit = 0;
  // 1536 bytes enter as 1.5 and stay in the first unit; 1048576 enter as 1024, are divided once
  // and give 1.00 in the second. The largest qint64 ends near 8 in the last unit.
  while ((value >= 1024.0L || value <= -1024.0L) && unit + 1 < kUnits.size()) {
    value /= 1024.0L;
    ++unit;
  }
  return QCoreApplication::translate("toolkit::FileSizeTexts", kUnits[unit])
      .arg(locale.toString(static_cast<double>(value), 'f', 2));
}

QVariant FileSizeTexts::data(const QModelIndex& index, int role) const {
  // Null for any other source model, whose data then passes through unchanged.
  const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
  if (files && role == Qt::DisplayRole && index.column() == kSizeColumn) {
    // The file model knows only its own indexes, so the proxy's index is mapped first. Folders
    // fall through to the model's own text.
    const QModelIndex source = mapToSource(index);
    if (!files->isDir(source))
      return fileSizeText(files->size(source));
  }
  return QIdentityProxyModel::data(index, role);
}

}  // namespace toolkit
