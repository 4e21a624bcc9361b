// Builds the user-interface fonts on the pinned typeface.
#include "toolkit/fonts.h"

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

}  // namespace toolkit
