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
  // The teacher's public key file given on the command line; without it the
  // configuration folders are searched.
  std::optional<QString> teacherPub;
};

// "--teacher-keys DIR": a new key pair is to be written into the folder.
struct TeacherKeysCommand {
  QString folder;
};

// "--report JOURNAL -o REPORT.pdf": the report of a journal file is to be
// written as a PDF, with no window.
struct ReportCommand {
  QString journal;
  QString output;
};

// "--check --key FILE PATH...": the journals are to be checked.
struct CheckCommand {
  QString key;
  QStringList paths;
  std::optional<QString> csv;
  double sigmas = 3.0;
  double electronVolts = 0.05;
  double planckPercent = 5.0;
  // A work function the student typed in may pass ("--allow-typed").
  bool allowTyped = false;
  // Every column on one line per row ("--wide"), rather than the form that
  // fits a terminal of 100 columns.
  bool wide = false;
};

// What the command line asks for: a run with its options, one of the
// teacher's commands (no window), or an exit with a status and the texts to
// print on standard output and standard error.
struct CommandLine {
  std::optional<RunOptions> run;
  std::optional<TeacherKeysCommand> teacherKeys;
  std::optional<CheckCommand> check;
  std::optional<ReportCommand> report;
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
