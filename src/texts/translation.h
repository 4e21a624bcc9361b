// SPDX-License-Identifier: GPL-3.0-or-later
// What every text function needs: the language's words (texts::Lexicon),
// the mark for Qt Linguist and the filling of a template. Every text is
// written in Russian, the bench's source language, and marked with
// QT_TRANSLATE_NOOP (the text itself; defined here as Qt defines it, for the
// files that include no Qt header) or written straight into a call of
// Lexicon::localized, so that lupdate finds it.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "texts/lexicon.h"

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace texts {

// `text` with %1, %2, ... %9 replaced by `args` in order, as QString::arg
// would: "Серия %1" with {"2"} gives "Серия 2".
std::string withArgs(std::string text, std::initializer_list<std::string_view> args);

}  // namespace texts
