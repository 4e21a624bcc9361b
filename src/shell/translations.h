// SPDX-License-Identifier: GPL-3.0-or-later
// The translations of one run: the bench's own texts and Qt's (file dialogs,
// standard buttons, the fields' editing menu), both in the run's language.
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

#include "shell/language.h"
#include "texts/lexicon.h"

class QCoreApplication;

namespace shell {

// The folder the bench's .qm files are installed in: share/photoeffect/
// translations beside the program's bin/ folder, in the build tree as in the
// install tree.
QString translationsFolder();

// Loads the translations for `language` when it is built; nothing needs to
// be loaded for Russian, the bench's source language, but Qt's Russian
// texts and our supplement of the few that Qt's translation lacks. Loading needs no application
// object, so the command line's messages are read from `program()` before one exists.
class Translations {
 public:
  explicit Translations(Language language, const QString& folder = translationsFolder());

  Translations(const Translations&) = delete;
  Translations& operator=(const Translations&) = delete;

  Language language() const { return language_; }

  // The bench's own texts; empty (translating nothing) for Russian or when
  // the file is missing.
  const QTranslator& program() const { return program_; }

  // Installs the translators on the application and makes the language's
  // locale the default, so that numbers and dates follow the language.
  void install(QCoreApplication& app);

  // The core's texts looked up through the translators installed on the
  // application (QCoreApplication::translate), for the windows, the report,
  // the plots and the teacher's commands to hand down. Set by install();
  // Russian before it.
  const texts::Lexicon& lexicon() const { return lexicon_; }

 private:
  Language language_;
  QTranslator program_;
  QTranslator qt_;
  QTranslator qtSupplement_;
  texts::Lexicon lexicon_;
};

// The run's language (`--lang` in `arguments`, else the desktop's) made Qt's
// system locale (setLocaleEnvironment), then its translations loaded. Qt
// reads the system locale once, at the first call that asks for it, and
// loading a translation asks (through QLibraryInfo), so main() calls this
// before anything else of Qt.
Translations startTranslations(const QStringList& arguments);

}  // namespace shell
