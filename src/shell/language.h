// SPDX-License-Identifier: GPL-3.0-or-later
// The languages the bench speaks, and which one a run uses: the desktop's
// when the bench has a translation for it, else Russian, the language the
// bench is written in; `--lang` overrides.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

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

// The locale the language writes its numbers and dates in: comma decimals in
// Russian, point decimals in English. Without group separators, as the
// bench's meters write their numbers.
QLocale localeOf(Language language);

}  // namespace shell
