// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line: what a run is started with.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace shell {

// The options of a run.
struct RunOptions {
  // Seeds the random generator, so that a run can be replayed; without it
  // the clock seeds it.
  std::optional<std::uint64_t> seed;
  // "--report JOURNAL -o REPORT.pdf": write the report of a journal file as
  // a PDF, with no window, and exit.
  QString reportJournal;
  QString reportOutput;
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
// Needs no application object, so that a bad command line opens no window.
CommandLine readCommandLine(const QStringList& arguments);

// The seed a text gives: an unsigned 64-bit decimal, digits only.
std::optional<std::uint64_t> parseSeed(const QString& text);

}  // namespace shell
