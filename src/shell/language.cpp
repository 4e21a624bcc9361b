// SPDX-License-Identifier: GPL-3.0-or-later
// Names the bench's languages and picks one from the desktop's.
#include "shell/language.h"

#include <QByteArray>
#include <QtGlobal>
#include <clocale>

namespace shell {

// Works out the run's language and makes the process's locale follow it. environmentUiLanguages()
// reads the variables and desktopLanguage() picks from its list. desktopCharacterSet() has to run
// before setLocaleEnvironment() rewrites those variables, and restoreCLibraryLocale() takes its
// saved result afterwards.
QString languageCode(Language language) {
  return language == Language::English ? QStringLiteral("en") : QStringLiteral("ru");
}

std::optional<Language> languageNamed(const QString& code) {
  // The match is exact: "en" is found, "EN" and "en_US" are not.
  for (const Language language : {Language::Russian, Language::English}) {
    if (code == languageCode(language))
      return language;
  }
  return std::nullopt;
}

Language desktopLanguage(const QStringList& uiLanguages) {
  for (const QString& name : uiLanguages) {
    const QLocale::Language wanted = QLocale(name).language();
    // QLocale turns a name it cannot parse into the C locale, so such a name ends the search too.
    // A valid language the bench lacks is passed over: "de_DE", "en_US" gives English.
    if (name == u'C' || wanted == QLocale::C)
      return Language::Russian;
    if (wanted == QLocale::Russian)
      return Language::Russian;
    if (wanted == QLocale::English)
      return Language::English;
  }
  return Language::Russian;
}

namespace {

// The locale's name without its character set: "ru_RU" of "ru_RU.UTF-8".
QString localeName(const QString& variable) {
  // The second cut handles a modifier with no character set before it: "sr_RS@latin" gives
  // "sr_RS".
  return variable.section(u'.', 0, 0).section(u'@', 0, 0);
}

}  // namespace

QStringList environmentUiLanguages() {
  QString messages;
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    messages = qEnvironmentVariable(variable);
    // A variable set to nothing counts as unset.
    if (!messages.isEmpty())
      break;
  }
  messages = localeName(messages);
  if (messages.isEmpty() || messages == u'C' || messages == QLatin1String("POSIX"))
    return {QStringLiteral("C")};
  QStringList languages;
  // LANGUAGE "de:en" with LANG "ru_RU.UTF-8" gives "de", "en", "ru_RU".
  for (const QString& entry : qEnvironmentVariable("LANGUAGE").split(u':', Qt::SkipEmptyParts))
    languages << localeName(entry);
  return languages << messages;
}

void setLocaleEnvironment(Language language) {
  // LC_ALL would override every category: its value moves to LANG, where it
  // still gives the character set and the categories not set here.
  const QByteArray all = qgetenv("LC_ALL");
  if (!all.isEmpty()) {
    qputenv("LANG", all);
    qunsetenv("LC_ALL");
  }
  const QByteArray name = localeOf(language).name().toLatin1() + ".UTF-8";
  for (const char* variable : {"LC_NUMERIC", "LC_TIME", "LC_MONETARY", "LC_MESSAGES"})
    qputenv(variable, name);
  qputenv("LANGUAGE", languageCode(language).toLatin1());
}

std::string desktopCharacterSet() {
  const char* name = std::setlocale(LC_CTYPE, "");
  // The copy matters: a later setlocale may overwrite the returned text. Null means the
  // environment's locale is not available.
  return name ? name : "C";
}

void restoreCLibraryLocale(const std::string& characterSet) {
  std::setlocale(LC_CTYPE, characterSet.c_str());
  // Keeps the point as decimal separator in printf and strtod.
  std::setlocale(LC_NUMERIC, "C");
}

QLocale localeOf(Language language) {
  QLocale locale = language == Language::English ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                 : QLocale(QLocale::Russian, QLocale::Russia);
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale;
}

}  // namespace shell
