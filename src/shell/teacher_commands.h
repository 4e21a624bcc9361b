// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's two commands, run without a window: a new key pair, and the
// check of a class's journals.
#pragma once

#include <QString>

#include "shell/command_line.h"
#include "texts/lexicon.h"

namespace shell {

// What a command printed and its exit status.
struct CommandOutcome {
  int exitStatus = 0;
  QString out;
  QString err;
};

// Both speak `lexicon`'s language.

// Writes teacher.key and teacher.pub into the folder and says which file
// goes where; status 2 when the secret key exists already or a file cannot
// be written.
CommandOutcome makeTeacherKeys(const texts::Lexicon& lexicon, const TeacherKeysCommand& command);

// Checks the journals and prints one row per journal and series (and the
// CSV table when asked). Status 0 when every row has a verdict, 1 when some
// has none, 2 when the key (or the CSV file) cannot be used.
CommandOutcome runTeacherCheck(const texts::Lexicon& lexicon, const CheckCommand& command);

}  // namespace shell
