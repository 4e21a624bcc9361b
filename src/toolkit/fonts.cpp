// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the user-interface fonts on the pinned typeface.
#include "toolkit/fonts.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QStringList>

namespace toolkit {

namespace {

QFont baseFont(bool bold) {
  QFont font;
  // A family list rather than a single family, so that Qt takes this face
  // first and does not substitute an alias that fontconfig may prefer.
  font.setFamilies(QStringList{QString::fromLatin1(kUiFamily)});
  font.setStyleHint(QFont::SansSerif);
  font.setWeight(bold ? QFont::Bold : QFont::Normal);
  font.setItalic(false);
  return font;
}

}  // namespace

QFont uiFont(int pixelHeight, bool bold) {
  QFont font = baseFont(bold);
  font.setPixelSize(pixelHeight > 0 ? pixelHeight : 1);
  return font;
}

QFont uiPointFont(int points, bool bold) {
  QFont font = baseFont(bold);
  font.setPointSize(points > 0 ? points : 1);
  return font;
}

QString missingUiFontWarning() {
  // The face the font database matches for the UI font is the face every
  // control is drawn in: the pinned one, or whatever fontconfig falls back to.
  const QString shown = QFontInfo(uiFont(11)).family();
  const QString wanted = QString::fromLatin1(kUiFamily);
  if (shown.compare(wanted, Qt::CaseInsensitive) == 0)
    return {};
  return QCoreApplication::translate(
             "toolkit::Fonts",
             "photoeffect: шрифт «%1» не установлен; надписи показаны шрифтом «%2» и могут "
             "выглядеть иначе. Установите пакет %3: sudo apt install %3\n")
      .arg(wanted,
           shown.isEmpty() ? QCoreApplication::translate("toolkit::Fonts", "по умолчанию") : shown,
           QString::fromLatin1(kUiFamilyPackage));
}

}  // namespace toolkit
