// SPDX-License-Identifier: GPL-3.0-or-later
// Names the bench's languages and picks one from the desktop's.
#include "shell/language.h"

namespace shell {

QString languageCode(Language language) {
  return language == Language::English ? QStringLiteral("en") : QStringLiteral("ru");
}

std::optional<Language> languageNamed(const QString& code) {
  for (const Language language : {Language::Russian, Language::English}) {
    if (code == languageCode(language))
      return language;
  }
  return std::nullopt;
}

Language desktopLanguage(const QStringList& uiLanguages) {
  for (const QString& name : uiLanguages) {
    const QLocale::Language wanted = QLocale(name).language();
    if (name == u'C' || wanted == QLocale::C)
      return Language::Russian;
    if (wanted == QLocale::Russian)
      return Language::Russian;
    if (wanted == QLocale::English)
      return Language::English;
  }
  return Language::Russian;
}

QLocale localeOf(Language language) {
  QLocale locale = language == Language::English ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                 : QLocale(QLocale::Russian, QLocale::Russia);
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale;
}

}  // namespace shell
