// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line: what a run is started with.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "shell/language.h"

class QTranslator;

namespace shell {

// The options of a run.
struct RunOptions {
  // Seeds the random generator, so that a run can be replayed; without it
  // the clock seeds it.
  std::optional<std::uint64_t> seed;
  // The language of the texts, when `--lang` names one; else the desktop's.
  std::optional<Language> language;
};

// What the command line asks for: a run with its options, or an exit with a
// status and the texts to print on standard output and standard error.
struct CommandLine {
  std::optional<RunOptions> run;
  int exitStatus = 0;
  QString out;
  QString err;
};

// The exit status of a command line that cannot be obeyed.
inline constexpr int kUsageError = 2;

// Reads `arguments`, the program's name first, as the program is started.
// Needs no application object, so that a bad command line opens no window;
// its messages and help come from `translator` (the source texts, Russian,
// without one).
CommandLine readCommandLine(const QStringList& arguments, const QTranslator* translator = nullptr);

// The language a valid `--lang` asks for, read ahead of the rest of the
// command line so that its messages are already in that language.
std::optional<Language> requestedLanguage(const QStringList& arguments);

// The seed a text gives: an unsigned 64-bit decimal, digits only.
std::optional<std::uint64_t> parseSeed(const QString& text);

}  // namespace shell
