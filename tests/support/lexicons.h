// SPDX-License-Identifier: GPL-3.0-or-later
// The languages the tests hand to the text functions: the bench's own
// Russian (every text its source, the decimal comma), and the texts looked up
// through the translators a test installed on its application.
#pragma once

#include <string>

#include "texts/lexicon.h"

#if __has_include(<QCoreApplication>) && defined(QT_CORE_LIB)
#include <QCoreApplication>
#endif

namespace test_support {

inline const texts::Lexicon kRussian;

#if __has_include(<QCoreApplication>) && defined(QT_CORE_LIB)
// Looks texts up through QCoreApplication::translate, so it follows the
// translators installed when each text is made. Its decimal sign is the one
// in force when it is built.
inline texts::Lexicon qtLexicon() {
  return texts::Lexicon([](const char* context, const char* source) {
    return QCoreApplication::translate(context, source).toStdString();
  });
}
#endif

}  // namespace test_support
