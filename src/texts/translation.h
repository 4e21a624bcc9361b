// SPDX-License-Identifier: GPL-3.0-or-later
// The run's language for the core's texts, without Qt. Every text is written
// in Russian, the bench's source language, and marked for Qt Linguist with
// QT_TRANSLATE_NOOP (the text itself; defined here as Qt defines it, for the
// files that include no Qt header), so that lupdate finds it; localized()
// looks it up, at the moment the text is made, through the one lookup the
// front end installed (the Qt edge installs QCoreApplication::translate).
// Without one, every text is its Russian source. lupdate takes localized()
// for QCoreApplication::translate (-tr-function-alias translate+=localized),
// so a literal written in the call is marked there.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace texts {

// Gives the translation of `source` (UTF-8) in `context`, or an empty
// string when there is none.
using Lookup = std::string (*)(const char* context, const char* source);

// Installs the lookup for every text made afterwards; nullptr removes it.
// Called once at start-up, before any window exists.
void setLookup(Lookup lookup);

// `source` in the run's language: its translation in `context`, else the
// source itself. `source` is a text marked with QT_TRANSLATE_NOOP(context,
// source) where it is written.
std::string localized(const char* context, const char* source);

// `text` with %1, %2, ... %9 replaced by `args` in order, as QString::arg
// would: "Серия %1" with {"2"} gives "Серия 2".
std::string withArgs(std::string text, std::initializer_list<std::string_view> args);

// `number`, written with the decimal comma, in the run's decimal sign.
std::string withDecimalSign(std::string number);

// The decimal sign the run's language writes numbers with: "," in Russian,
// "." in English.
const std::string& decimalSign();

}  // namespace texts
