// SPDX-License-Identifier: GPL-3.0-or-later
// Finds and loads the bench's and Qt's translations for the run's language.
#include "shell/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>

#include "app_info.h"
#include "shell/command_line.h"

namespace shell {

namespace {

// The core's texts through the translators installed on the application.
std::string translated(const char* context, const char* source) {
  return QCoreApplication::translate(context, source).toStdString();
}

}  // namespace

QString translationsFolder() {
  // The program's own path without an application object: the kernel's link.
  const QFileInfo program(QStringLiteral("/proc/self/exe"));
  const QString bin = QFileInfo(program.canonicalFilePath()).absolutePath();
  return QDir::cleanPath(bin + QStringLiteral("/../share/") + QString::fromLatin1(app_info::kName) +
                         QStringLiteral("/translations"));
}

Translations::Translations(Language language, const QString& folder) : language_(language) {
  const QString code = languageCode(language);
  if (language == Language::Russian)
    (void)qtSupplement_.load(QStringLiteral("qtbase_supplement_ru"), folder);
  else
    (void)program_.load(QString::fromLatin1(app_info::kName) + u'_' + code, folder);
  (void)qt_.load(QStringLiteral("qtbase_") + code,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void Translations::install(QCoreApplication& app) {
  QLocale::setDefault(localeOf(language_));
  if (!program_.isEmpty())
    app.installTranslator(&program_);
  // The last installed is asked first: the supplement before Qt's own.
  if (!qt_.isEmpty())
    app.installTranslator(&qt_);
  if (!qtSupplement_.isEmpty())
    app.installTranslator(&qtSupplement_);
  lexicon_ = texts::Lexicon(&translated);
}

Translations startTranslations(const QStringList& arguments) {
  const Language language =
      requestedLanguage(arguments).value_or(desktopLanguage(environmentUiLanguages()));
  setLocaleEnvironment(language);
  return Translations(language);
}

}  // namespace shell
