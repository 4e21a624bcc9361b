// SPDX-License-Identifier: GPL-3.0-or-later
// The languages the bench speaks, and which one a run uses: the desktop's
// when the bench has a translation for it, else Russian, the language the
// bench is written in; `--lang` overrides.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>

namespace shell {

enum class Language { Russian, English };

// "ru" or "en", as `--lang` takes it and the translations' file names end.
QString languageCode(Language language);

// The language a code names ("ru", "en"), if the bench has it.
std::optional<Language> languageNamed(const QString& code);

// The first of the desktop's UI languages (QLocale::uiLanguages(), most
// wanted first) that the bench has; Russian when none is, or when the list
// starts with the C locale's "C" (LANG unset or C).
Language desktopLanguage(const QStringList& uiLanguages);

// The desktop's UI languages as the environment names them, read as Qt's
// system locale reads them (the first of LC_ALL, LC_MESSAGES and LANG, after
// the entries of LANGUAGE unless that locale is C), without touching
// QLocale::system(), which reads the environment only once.
QStringList environmentUiLanguages();

// Makes `language` the system locale Qt's own texts and numbers follow (the
// file dialog's sizes and dates, for one), whatever the desktop's: sets the
// numbers', dates' and messages' locale variables, keeping the character
// set's. To be called before anything asks QLocale::system(), that is
// before the application object exists.
void setLocaleEnvironment(Language language);

// The C library's character-set locale (LC_CTYPE) the desktop's environment
// gives, "C.UTF-8" for one; read before setLocaleEnvironment changes it.
std::string desktopCharacterSet();

// Gives the C library back the desktop's character set and the C locale's
// numbers, after the application object set the C library's locale from the
// changed environment (which fails as a whole where the language's locale is
// not installed): the window system's titles are encoded in the character
// set, and the journal's files write their numbers themselves.
void restoreCLibraryLocale(const std::string& characterSet);

// The locale the language writes its numbers and dates in: comma decimals in
// Russian, point decimals in English. Without group separators, as the
// bench's meters write their numbers.
QLocale localeOf(Language language);

}  // namespace shell
