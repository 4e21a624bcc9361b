// SPDX-License-Identifier: GPL-3.0-or-later
// Why a file could not be read or written, or was left, as the teacher's
// check says it.
#pragma once

#include <string>
#include <vector>

#include "teacher/journal_files.h"
#include "texts/lexicon.h"

namespace teacher {

// An errno value in the check's words; strerror's for the rare others.
std::string errnoText(const texts::Lexicon& lexicon, int error);

// For each file of `files`: why it did not read or parse, or empty.
std::vector<std::string> fileErrors(const texts::Lexicon& lexicon, const JournalFiles& files);

// Why the check left a file it met.
std::string skippedText(const texts::Lexicon& lexicon, const SkippedFile& file);

}  // namespace teacher
